<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Percent</name>
    <message>
        <source>%1%</source>
        <extracomment>How a percent is written in this language: %1 is the number (&quot;85,00&quot;), e.g. &quot;%1 %&quot; with a no-break space, or &quot;%%1&quot; where the sign comes first.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>ProgressGrid</name>
    <message>
        <source>Never missed</source>
        <translation>Nooit fout</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Eén keer fout</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>2 tot 3 keer</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>4 tot 6 keer</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 keer of vaker</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Nooit beantwoord</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Vorige keer fout</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Goed maar traag</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Vlot</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>Lange termijn (vak 4 of 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 gedeeld door %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 rest %2</translation>
    </message>
</context>
<context>
    <name>RemainderLetter</name>
    <message>
        <source>r</source>
        <extracomment>The letter pupils of this language write between a division&apos;s quotient and its remainder: the first letter of the word for &quot;remainder&quot; (&quot;R&quot; for Rest, &quot;k&quot; for kalan). Answers are accepted with it and with &quot;r&quot;.</extracomment>
        <translation>r</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>Het sommenbestand van de klas %1 kon niet worden gebruikt (%2), dus worden alle sommen geoefend.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Er zijn vandaag geen herhaalsommen. De volgende is aan de beurt op %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 staat er twee keer in</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 mag niet %2 zijn</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>geen tab tussen de instelling en de waarde in %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>niet %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>langer dan %1 bytes</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>het bestand is langer dan %1 bytes</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>Tafel van %1 </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>Deeltafel van %1 </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>Dit antwoord kon niet in het antwoordlogboek worden geschreven:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>dit is geen sommenbestand van een klas</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>bij „tables” moeten getallen van 1 tot en met 20 staan, elk één keer</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>„division” moet yes of no zijn</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>„up-to” moet 10, 12 of 20 zijn</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>onbekende instelling</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>de regels „tables”, „division” en „up-to” moeten er allemaal zijn</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>het bestand is te lang voor een sommenbestand van een klas</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>het bestand kon niet tot het einde worden gelezen</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Het antwoordlogboek kon niet worden gelezen:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>Het antwoordlogboek is niet ingekort:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>het hoort bij een ander account en dit account kan er niet in schrijven</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>Het bestand met de foutenlijst kon niet worden aangemaakt:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>Dit foute antwoord kon niet in de foutenlijst worden geschreven:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>De foutenlijst kon niet worden gelezen:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>De foutenlijst is niet gehalveerd:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>Elke som uit de foutenlijst is drie keer achter elkaar goed beantwoord.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>Er zijn geen fouten om te oefenen.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>Bezig met de foutenlijst</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Foutenlijst oefenen</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>Tavrin is alleen-lezen gestart, dus worden er geen instellingen van leerlingen opgeslagen.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>Er is geen bestand van een leerling om de instellingen naast te bewaren.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Een instelling heeft een waarde die het bestand niet kan bewaren.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Makkelijk: 1–5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Gemiddeld: 1–10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Moeilijk: 1–20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Expert: 1–100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Goed antwoord</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Fout antwoord</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>Er zijn geen herhaalsommen: er is nog niets beantwoord. Oefen eerst een tafel.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Er zijn vandaag geen herhaalsommen.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Herhaalsommen oefenen</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>Bezig met herhaalsommen</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>Tavrin is alleen-lezen gestart, dus wordt er geen bestand van een leerling verwijderd.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>Het bestand kon niet worden verwijderd:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin is gestart voor de leerkracht, dus kan geen leerling zich aanmelden: er kon geen antwoord worden bewaard.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin is alleen-lezen gestart, dus kan geen leerling zich aanmelden: er kon geen antwoord worden bewaard.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Usage: tavrin [--pupil-folder FOLDER] [--read-only] [--teacher]
Practise the times tables and the division tables.

  --pupil-folder FOLDER  keep the pupils&apos; files in FOLDER, which must exist;
                         without it, the folder that holds the program file
  --read-only            view the pupils&apos; files without signing anyone in;
                         nothing is written
  --teacher              the teacher&apos;s start: sign nobody in, never write a
                         pupil&apos;s file; the class overview, printing and the
                         class&apos;s facts work for every pupil
  --help                 show this text and end

A pupil folder shared by several accounts must be writable through its group
with the set-group-ID bit (chmod 2775), and not writable by every account.
A folder this account can read but not write is opened read-only. A folder
that cannot be used ends the program with exit code 2 and says why.
</source>
        <translation>Gebruik: tavrin [--pupil-folder MAP] [--read-only] [--teacher]
De keertafels en de deeltafels oefenen.

  --pupil-folder MAP     de bestanden van de leerlingen bewaren in MAP, die moet
                         bestaan; zonder deze optie in de map waarin het
                         programmabestand staat
  --read-only            de bestanden van de leerlingen bekijken zonder iemand
                         aan te melden; er wordt niets geschreven
  --teacher              de start voor de leerkracht: niemand aanmelden, nooit
                         het bestand van een leerling schrijven; het
                         klasoverzicht, het afdrukken en de sommen van de klas
                         werken voor elke leerling
  --help                 deze tekst tonen en stoppen

Een leerlingenmap die door meerdere accounts wordt gedeeld, moet schrijfbaar
zijn voor zijn groep, met het set-group-ID-bit (chmod 2775), en niet schrijfbaar
voor elk account. Een map die dit account kan lezen maar niet kan schrijven,
wordt alleen-lezen geopend. Een map die niet kan worden gebruikt, beëindigt het
programma met afsluitcode 2, en Tavrin zegt waarom.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>de instelling voor de leerlingenmap is leeg; geef een map op, of verwijder de instelling om de eigen map van dit account te gebruiken.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>de leerlingenmap „%1” is geen absoluut pad.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>de leerlingenmap %1 bestaat niet. Een klasmap wordt door de school gemaakt, als root, bijvoorbeeld: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>de leerlingenmap %1 is niet bereikbaar voor het account %2: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>de leerlingenmap %1 is geen map.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>de leerlingenmap %1 is schrijfbaar voor elk account, dus elk account zou het bestand van een leerling kunnen vervangen. Herstel dit als root: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>de leerlingenmap %1 is schrijfbaar voor zijn groep maar heeft geen set-group-ID-bit, dus het bestand van een leerling dat het ene account heeft gemaakt, zou door de andere niet kunnen worden geschreven. Herstel dit als root: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>de leerlingenmap %1 kan niet worden gelezen door het account %2. Om het account toegang te geven, als root: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>De leerlingenmap %1 kan niet worden geschreven door het account %2, dus Tavrin start alleen-lezen: de vensters van het menu Leren en de gebruikerslijst tonen de bestanden van de leerlingen, en er wordt niets geschreven. Om het account daar te laten schrijven, als root: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 hoort bij het account %2, niet bij root of de eigenaar van het programma</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 is schrijfbaar voor elk account</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>%1 is schrijfbaar voor de groep %2</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, dus het bestand wordt niet geladen</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>het is een symbolische koppeling van het account %1, en de koppeling van een ander account wordt niet gevolgd</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder heeft een map nodig.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>Tavrin kan niet starten: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>het heeft andere namen (harde koppelingen), en in zo&apos;n bestand wordt niet geschreven</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>een ander programma hield het 2 seconden vergrendeld, dus er is niets in opgeslagen; probeer het opnieuw</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>bij „order” moeten getallen van 1 tot en met 20 staan, elk één keer</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>„today-length” moet 3, 5 of 10 minuten zijn, of 10 tot en met 200 antwoorden</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>„today-new-facts” moet een getal van 0 tot en met 8 zijn</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>„today-at-sign-in” moet yes of no zijn</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>bij „order” mogen alleen de tafels van de klas staan</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>Oefenen voor vandaag</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1, dus een ander account zou de code kunnen wijzigen die Tavrin uitvoert. Herstel dit als root: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Score wissen</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Nakijken</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Volgende som</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Goed. %1 is %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Fout. %1 is %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Lijst bekijken</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Lijst verwijderen</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>De besturingsbibliotheek Rimbo (librimbo.so) kon niet worden geladen, dus Tavrin kan niet starten.

%1</translation>
    </message>
</context>
<context>
    <name>ui::Assistive</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A combo box&apos;s label as a screen reader says it: %1 is what the box sets, %2 its current choice</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassFactsDialog</name>
    <message>
        <source>Class Facts</source>
        <translation>Sommen van de klas</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>De sommen waar de klas aan werkt. Herhaalsommen oefenen houdt zich eraan en het voortgangsraster omlijnt ze; als er niets gekozen is, telt elke som mee. Elk account dat deze klasmap gebruikt, leest de keuze.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tafels</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>Tafel van %1</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>Met de &amp;deelsommen</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>&amp;Tot en met:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Tot en met</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Alle sommen</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>De keuze wissen, zodat elke som meetelt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>Kies minstens één tafel, of Alle sommen.</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>De sommen van de klas konden niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Het sommenbestand van de klas %1 kon niet worden verwijderd: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Antwoorden
(7 dagen)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Minuten
(7 dagen)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Goed
(7 dagen)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>Vlot
van 144</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>Vlot
van alle</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>Vandaag
herhalen</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Laatst
geoefend</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Laatst
fout</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Laatste
tempotoets</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>Vaakst fout</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Klasoverzicht</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Leerlingen</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Enter opent het voortgangsraster van de leerling</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Klik op de titel van een kolom om erop te sorteren</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sorteren &amp;op:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Aflopend</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Bezig met lezen...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>De antwoordlogboeken worden gelezen</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>Voortgangs&amp;raster...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Voortgangsraster</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Weken...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Weken</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>&amp;Instellingen leerling...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Instellingen leerling</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Sommen van de klas...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Sommen van de klas</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>&amp;CSV exporteren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>Het klasoverzicht exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 onleesbare regel</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>%1 onleesbare regels</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>nog geen antwoorden</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>Het antwoordlogboek %1 van de leerling bevat regels zonder antwoord.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 leerling</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 leerlingen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>nooit fout</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>één keer fout</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>%1 keer fout</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1% goed</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>nooit beantwoord</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>vorige keer fout</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>goed maar traag</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>vlot</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>lange termijn</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 antwoord</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 antwoorden</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>nog geen goed antwoord</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>mediaan %1 s</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>volgende herhaling %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Eerste factor %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Deeltal %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Tweede factor %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Deler %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Tweede factor</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, een som van de klas</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Het helpbestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Het helpbestand %1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Tavrin Help</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Helppagina</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>De pagina omhoog en omlaag schuiven</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>De pagina naar links en rechts schuiven</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>De vorige pagina (Alt+Links)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>De volgende pagina (Alt+Rechts)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>De inhoud van de help</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Koppeling: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Leren</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>&amp;Foutenlijst oefenen</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>&amp;Herhaalsommen oefenen</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>&amp;Tempotoets...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>Voortgangs&amp;raster...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>&amp;Klasoverzicht...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Sommen van de klas...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>&amp;Instellingen leerling...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>De instellingen horen bij een leerling: ze kunnen worden gewijzigd zodra een leerling zich heeft aangemeld.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Instellingen leerling</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

Wil je nu de %2 sommen oefenen die het traagst gaan of het vaakst fout waren?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>Een deel van Tavrin (%1) kon niet worden geladen, dus dit venster kan niet openen.

%2</translation>
    </message>
</context>
<context>
    <name>ui::PrintDialog</name>
    <message>
        <source>%1 page</source>
        <translation>%1 pagina</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pagina’s</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Wat afdrukken</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Werkblad met de foutenlijst, met antwoorden</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>Voortgangsraster</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Keertafel</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Deeltafel</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Vlotheidsraster</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Hele klas</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Shu&amp;ffle the questions</source>
        <translation>Sommen door &amp;elkaar zetten</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Sommen door elkaar zetten</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>Hoogstens, sommen</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>De vaakst foute sommen van elke leerling; 0 drukt ze allemaal af.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Alle sommen</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> sommen</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Alleen tafels</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>Tafels 1 tot en met 20, zoals 2-5, 7, 10. Leeg drukt de sommen van alle tafels af.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Alle, of zoals 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>Antwoorden op een apart &amp;blad</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Antwoorden op een apart blad</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>Dubbel&amp;zijdig afdrukken</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Dubbelzijdig afdrukken</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>Waar nodig blijft een pagina leeg, zodat de antwoorden en elke leerling op een nieuw vel beginnen.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>Er worden hoogstens %1 pagina’s tegelijk afgedrukt.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;Wat:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Leerling:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tafel:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>&amp;Hoogstens:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>Alleen ta&amp;fels:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Alleen tafels: typ de tafels van 1 tot en met 20 die je wilt afdrukken, zoals 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>Er zijn geen fouten om af te drukken.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uleren</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Bezig met annuleren...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>%1 leerling overgeslagen: niets om af te drukken.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>%1 leerlingen overgeslagen: niets om af te drukken.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>Geannuleerd: er is niets afgedrukt of opgeslagen.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>Dit zou %1 pagina’s worden; er worden hoogstens %2 pagina’s tegelijk afgedrukt. Druk minder sommen (Hoogstens, Alleen tafels) of minder leerlingen af.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>Niet afgedrukt: %1 zou meer zijn dan %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>Er is voor geen enkele leerling van de klas iets om af te drukken.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Niets om af te drukken.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>De pagina’s worden voorbereid...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Het bestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>%1 opgeslagen (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>De bestanden worden gelezen...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Bezig met afdrukken...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>Geannuleerd: er is niets afgedrukt.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 afgedrukt.</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Er kon niets worden afgedrukt.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Foutenlijst van %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Naam: ____________________    Datum: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Foutenlijst van %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Vlotheid keersommen van %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Vlotheid deelsommen van %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Keersommen van %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Deelsommen van %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Eerste factor omlaag, tweede factor opzij; elk vakje laat zien hoe goed de som gekend wordt. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Deeltal omlaag, deler opzij; elk vakje laat zien hoe goed de som gekend wordt. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Eerste factor omlaag, tweede factor opzij; elk vakje laat zien hoe vaak de som fout was. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Deeltal omlaag, deler opzij; elk vakje laat zien hoe vaak de som fout was. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Fouten in totaal: %1.  Boven 20 (niveau Expert): %2.  Onleesbare regels: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>In dit raster: nooit beantwoord %1, vorige keer fout %2, goed maar traag %3, vlot %4, lange termijn %5.  Antwoorden in totaal: %6.  Onleesbare regels: %7.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressGrid</name>
    <message>
        <source>Key:</source>
        <extracomment>Before the colours of a grid and what each stands for.</extracomment>
        <translation>Legenda:</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>A colour of the key as a screen reader names it: %1 is what the colour stands for.</extracomment>
        <translation>Legenda: %1</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Voortgangsraster</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Leerling:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Weergave:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Missed: how often each fact was missed. Fluency: how well each fact is known.</source>
        <translation>Fouten: hoe vaak elke som fout was. Vlotheid: hoe goed elke som gekend wordt.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Vlotheid</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Keersommen: eerste factor omlaag, tweede factor opzij</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Deelsommen: deeltal omlaag, deler opzij</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Keersommen</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Deelsommen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Legenda: hoe vaak fout</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Legenda: hoe goed gekend</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Omlijnd: de sommen waar de klas aan werkt.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Het bestand wordt gelezen</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>W&amp;eken...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Voortgang per week</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Nog geen enkele leerling heeft een foutenlijst.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Bezig met lezen...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Fouten: %1.  Boven 20 (niveau Expert): keer %2, delen %3.  Onleesbare regels: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Antwoorden: %1.  Vlot %2, lange termijn %3, goed maar traag %4, vorige keer fout %5.  Onleesbare regels: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Instellingen leerling</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Hoe Tavrin werkt voor %1. De instellingen worden bewaard in de klasmap, naast de foutenlijst van de leerling.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>&amp;Voorlezen</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Voorlezen</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Elke som en elke beoordeling wordt uitgesproken.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>Grootst</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoog contrast</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoog contrast</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>Tijd per som bij de tempotoets</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Geen limiet</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Hoeveel tijd de tempotoets voor elke som geeft.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Tijd voor vlot</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Een goed antwoord binnen deze tijd telt als vlot gekend, bij Herhaalsommen oefenen en in het voortgangsraster.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Probleem</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>&amp;Tekstgrootte:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>Tijd per som bij de te&amp;mpotoets:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>Tijd voor v&amp;lot:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>Het instellingenbestand %1 kon niet worden gebruikt (%2), dus worden de gewone instellingen getoond. Opslaan schrijft ze opnieuw.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>De instellingen konden niet worden opgeslagen:
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>De taal van de computer</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>T&amp;aal:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>Voorlezen blijft stil op deze computer: er is geen spraakprogramma of geen geluid dat het kan gebruiken.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Kies een getal</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Kies de tafel die je wilt zien   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Kies een getal </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>De foutenlijst wordt gelezen...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Foutenlijst oefenen</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>De foutenlijst wordt gelezen</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Som</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Klaar voor de start...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>Je &amp;antwoord:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Je antwoord</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Je score</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Je antwoorden</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>De &amp;fouten oefenen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Som %1 van %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Geen tijdslimiet</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Nog %1 s</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>Je score: %1 van de %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>geen antwoord</translation>
    </message>
    <message>
        <source>right</source>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Tempotoets</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>Stoppen met de toets? Dan telt hij niet mee.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Som %1 van %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Seconden over: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Fout: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Geen antwoord: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Voortgang per week</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Er zijn nog geen antwoorden vastgelegd.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Week vanaf</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>Deel goed</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Vlotte sommen</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Mediaan antwoordtijd</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Tempotoets</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>De nieuwste %1 van %2 weken</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Week vanaf (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Week vanaf (%1 tot %2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Antwoorden, vlotte sommen</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Deel goed (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Voortgang per week van %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Afgedrukt op %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>Weken vanaf %1 tot %2, maandag tot en met zondag; afgedrukt op %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (vervolg)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Leerling: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Grafiek van antwoorden, deel goed en vlotte sommen per week</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>De tabel met weken bevat dezelfde cijfers.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Weken</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Opmerkingen</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Bezig met lezen...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>&amp;CSV exporteren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>geen antwoorden</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>geen toets</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Een som is vlot zodra de twee nieuwste antwoorden goed waren, elk binnen %1.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>Er zijn geen antwoorden vastgelegd sinds het logboek voor het laatst is ingekort.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>Antwoorden van vóór de laatste keer dat het logboek is ingekort, tellen mee voor de vlotte sommen, maar voor de antwoorden van geen enkele week.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Onleesbare regels: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>Het antwoordlogboek kon niet tot het einde worden gelezen.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Het antwoordlogboek kon niet worden gelezen:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>Het PDF-bestand kon niet worden opgeslagen:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>de pagina’s konden niet worden getekend</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>%1 opgeslagen (1 pagina).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>%1 opgeslagen (%2 pagina’s).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>Het CSV-bestand kon niet worden opgeslagen:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>%1 geëxporteerd (1 week).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>%1 geëxporteerd (%2 weken).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Er kon niets worden afgedrukt.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1 pagina afgedrukt.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 pagina’s afgedrukt.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Vul je voornaam in</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> Maximaal 8 letters </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Vul je voornaam in. Bestaat die al, zet dan de eerste letter van je achternaam erachter. Voorbeeld: DanaK... Maximaal 8 letters</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>Voornaam ontbreekt, probeer opnieuw!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>Vantro tafels oefenen (demoprogramma) –  (leerkracht: niemand oefent)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Vantro tafels oefenen (demoprogramma) –  (alleen-lezen: niemand oefent)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Vantro tafels oefenen (demoprogramma) –  *%1*  oefent</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> Geen fouten om te laten zien...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>Goed antwoord %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Oefenmodus</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Goed:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Fout:</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Klik om de foutenlijst te zien  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Procent:</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Kies je niveau</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Kies een tafel &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Je antwoord</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Goed antwoord</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>&amp;Foutenlijst bekijken</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>Programma &amp;afsluiten</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Oefenen</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>&amp;Keertafels</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Gemengde keersommen</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>&amp;Deeltafels</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Gemengde deelsommen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Gebruikers</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>Als &amp;nieuwe gebruiker aanmelden</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>&amp;Gebruikerslijst</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tafels</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Keersommen oefenen</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Deelsommen oefenen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Eerste factor</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Tweede factor</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Streep</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Je antwoord</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Goed antwoord</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Toets voor volgende som</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Haak</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Deeltal</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>Tafels oefenen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ui::frmMissed</name>
    <message>
        <source>All Missed Questions</source>
        <translation>Hele foutenlijst</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Kies naam: bekijken/wissen </translation>
    </message>
</context>
</TS>
