<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Percent</name>
    <message>
        <source>%1%</source>
        <extracomment>How a percent is written in this language: %1 is the number (&quot;85,00&quot;), e.g. &quot;%1 %&quot; with a no-break space, or &quot;%%1&quot; where the sign comes first.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>ProgressGrid</name>
    <message>
        <source>Never missed</source>
        <translation>Nie falsch</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Einmal falsch</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>2- bis 3-mal</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>4- bis 6-mal</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7-mal oder öfter</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Nie beantwortet</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Zuletzt falsch</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Richtig, aber langsam</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>Langfristig (Fach 4 oder 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 geteilt durch %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 Rest %2</translation>
    </message>
</context>
<context>
    <name>RemainderLetter</name>
    <message>
        <source>r</source>
        <extracomment>The letter pupils of this language write between a division&apos;s quotient and its remainder: the first letter of the word for &quot;remainder&quot; (&quot;R&quot; for Rest, &quot;k&quot; for kalan). Answers are accepted with it and with &quot;r&quot;.</extracomment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>Die Aufgabendatei der Klasse %1 konnte nicht verwendet werden (%2), daher werden alle Aufgaben geübt.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Heute ist keine Aufgabe zur Wiederholung fällig. Die nächste ist am %1 fällig.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 darf nicht %2 sein</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>kein Tabulator zwischen der Einstellung und ihrem Wert in %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>nicht %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>länger als %1 Bytes</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>die Datei ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>%1er-Malreihe </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>%1er-Geteiltreihe </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>Diese Antwort konnte nicht ins Antwortprotokoll geschrieben werden:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>dies ist keine Aufgabendatei einer Klasse</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>bei „tables“ müssen Zahlen von 1 bis 20 stehen, jede nur einmal</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>„division“ muss yes oder no sein</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>„up-to“ muss 10, 12 oder 20 sein</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>unbekannte Einstellung</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>die Zeilen „tables“, „division“ und „up-to“ müssen alle vorhanden sein</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>die Datei ist zu lang für eine Aufgabendatei einer Klasse</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>die Datei konnte nicht bis zum Ende gelesen werden</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Das Antwortprotokoll konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>Das Antwortprotokoll wurde nicht verdichtet:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>sie gehört einem anderen Benutzerkonto, und dieses Konto darf sie nicht schreiben</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>Die Datei der Fehlerliste konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>Diese falsche Antwort konnte nicht in die Fehlerliste geschrieben werden:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>Die Fehlerliste konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>Die Fehlerliste wurde nicht halbiert:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>Jede Aufgabe der Fehlerliste wurde dreimal hintereinander richtig beantwortet.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>Es gibt keine Fehler zum Üben.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>Fehlerliste wird geübt</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Fehlerliste üben</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>Tavrin wurde schreibgeschützt gestartet, daher werden keine Einstellungen eines Kindes gespeichert.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>Es gibt keine Datei eines Kindes, neben der die Einstellungen gespeichert werden könnten.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Eine Einstellung hat einen Wert, den die Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Leicht: 1–5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Mittel: 1–10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Schwer: 1–20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Profi: 1–100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>Keine Aufgabe ist zur Wiederholung fällig: Es wurde noch keine beantwortet. Übe zuerst eine Reihe.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Heute ist keine Aufgabe zur Wiederholung fällig.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Fällige Aufgaben wiederholen</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>Fällige Aufgaben werden wiederholt</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>Tavrin wurde schreibgeschützt gestartet, daher wird keine Datei eines Kindes gelöscht.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>Die Datei konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin wurde für die Lehrkraft gestartet, daher kann sich kein Kind anmelden: Es konnte keine Antwort gespeichert werden.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin wurde schreibgeschützt gestartet, daher kann sich kein Kind anmelden: Es konnte keine Antwort gespeichert werden.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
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
        <translation>Aufruf: tavrin [--pupil-folder ORDNER] [--read-only] [--teacher]
Das Einmaleins und die Geteiltaufgaben üben.

  --pupil-folder ORDNER  die Dateien der Kinder in ORDNER speichern, der
                         bestehen muss; ohne diese Option im Ordner, in dem die
                         Programmdatei liegt
  --read-only            die Dateien der Kinder ansehen, ohne jemanden
                         anzumelden; es wird nichts geschrieben
  --teacher              der Start für die Lehrkraft: niemanden anmelden, nie
                         die Datei eines Kindes schreiben; Klassenübersicht,
                         Drucken und Klassenaufgaben funktionieren für jedes
                         Kind
  --help                 diesen Text zeigen und beenden

Ein Schülerordner, den sich mehrere Benutzerkonten teilen, muss über seine
Gruppe mit dem Set-Group-ID-Bit beschreibbar sein (chmod 2775) und darf nicht
für jedes Benutzerkonto beschreibbar sein. Einen Ordner, den dieses
Benutzerkonto lesen, aber nicht beschreiben kann, öffnet Tavrin
schreibgeschützt. Ein Ordner, der nicht verwendet werden kann, beendet das
Programm mit dem Exit-Code 2, und Tavrin nennt den Grund.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>die Einstellung für den Schülerordner ist leer; einen Ordner angeben oder die Einstellung entfernen, um den eigenen Ordner dieses Benutzerkontos zu verwenden.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>der Schülerordner „%1“ ist kein absoluter Pfad.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>der Schülerordner %1 existiert nicht. Einen Klassenordner legt die Schule als root an, zum Beispiel: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>der Schülerordner %1 ist für das Benutzerkonto %2 nicht erreichbar: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>der Schülerordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>der Schülerordner %1 ist für jedes Benutzerkonto beschreibbar, sodass jedes Benutzerkonto die Datei eines Kindes ersetzen könnte. Als root beheben: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>der Schülerordner %1 ist für seine Gruppe beschreibbar, hat aber kein Set-Group-ID-Bit, sodass die Datei eines Kindes, die ein Benutzerkonto angelegt hat, von den anderen nicht beschrieben werden könnte. Als root beheben: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>der Schülerordner %1 ist für das Benutzerkonto %2 nicht lesbar. Um dem Benutzerkonto Zugang zu geben, als root: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>Der Schülerordner %1 ist für das Benutzerkonto %2 nicht beschreibbar, daher startet Tavrin schreibgeschützt: Die Fenster des Menüs „Lernen“ und die Benutzerliste zeigen die Dateien der Kinder, und es wird nichts geschrieben. Damit das Benutzerkonto dort schreiben darf, als root: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 gehört dem Benutzerkonto %2, nicht root oder dem Eigentümer des Programms</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 ist für jedes Benutzerkonto beschreibbar</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>%1 ist für die Gruppe %2 beschreibbar</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, daher wird die Datei nicht geladen</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>dies ist ein symbolischer Link des Benutzerkontos %1, und dem Link eines anderen Benutzerkontos wird nicht gefolgt</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder braucht einen Ordner.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>Tavrin kann nicht starten: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>sie hat weitere Namen (harte Links), und in eine solche Datei wird nicht geschrieben</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>ein anderes Programm hielt sie 2 Sekunden lang gesperrt, daher wurde nichts darin gespeichert; bitte erneut versuchen</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>bei „order“ müssen Zahlen von 1 bis 20 stehen, jede nur einmal</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>„today-length“ muss 3, 5 oder 10 Minuten oder 10 bis 200 Antworten sein</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>„today-new-facts“ muss eine Zahl von 0 bis 8 sein</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>„today-at-sign-in“ muss yes oder no sein</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>bei „order“ dürfen nur die Einmaleinsreihen der Klasse stehen</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>Heute üben</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1, sodass ein anderes Benutzerkonto den Code ändern könnte, den Tavrin ausführt. Als root beheben: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Zähler löschen</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Richtig. %1 ist %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Falsch. %1 ist %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Auswahl anzeigen</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Liste schließen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>Die Steuerelement-Bibliothek Rimbo (librimbo.so) konnte nicht geladen werden, daher kann Tavrin nicht starten.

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
        <translation>Klassenaufgaben</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>Die Aufgaben, an denen die Klasse arbeitet. „Fällige Aufgaben wiederholen“ hält sich an sie, und das Fortschrittsraster umrandet sie; ist nichts gewählt, zählt jede Aufgabe. Jedes Benutzerkonto, das diesen Klassenordner verwendet, liest die Auswahl.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>%1er-Reihe</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>Mit den &amp;Geteiltaufgaben</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Alle Aufgaben</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>Auswahl aufheben, sodass jede Aufgabe zählt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>Mindestens eine Reihe oder „Alle Aufgaben“ wählen.</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Die Aufgaben der Klasse konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Die Aufgabendatei der Klasse %1 konnte nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Antworten
(7 Tage)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Minuten
(7 Tage)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Richtig
(7 Tage)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>Sicher
von 144</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>Sicher
von allen</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>Heute
fällig</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Zuletzt
geübt</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Zuletzt
falsch</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Letzter
Zeittest</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>Am häufigsten falsch</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Die Eingabetaste öffnet das Fortschrittsraster des Kindes</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Ein Klick auf eine Spaltenüberschrift sortiert danach</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Absteigend</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>Die Antwortprotokolle werden gelesen</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>Fortschritts&amp;raster...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Fortschrittsraster</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Wochen...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>&amp;Einstellungen des Kindes...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Einstellungen des Kindes</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Klassenaufgaben...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Klassenaufgaben</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>Klassenübersicht exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 unlesbare Zeile</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>%1 unlesbare Zeilen</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>noch keine Antworten</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>Das Antwortprotokoll %1 des Kindes enthält Zeilen, die keine Antwort festhalten.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 Kind</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 Kinder</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>nie falsch</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>einmal falsch</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>%1-mal falsch</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1 % richtig</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>nie beantwortet</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>zuletzt falsch</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>richtig, aber langsam</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>langfristig</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 Antwort</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 Antworten</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>noch keine richtige Antwort</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>Median %1 s</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>nächste Wiederholung %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Erster Faktor %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Dividend %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Zweiter Faktor %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Divisor %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Zweiter Faktor</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, eine Klassenaufgabe</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Tavrin-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Seite nach oben und unten blättern</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Seite nach links und rechts verschieben</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>Die vorige Seite (Alt+Links)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>Die nächste Seite (Alt+Rechts)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>Das Inhaltsverzeichnis der Hilfe</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Link: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Lernen</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>&amp;Fehlerliste üben</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>Fällige Aufgaben &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>&amp;Zeittest...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>Fortschritts&amp;raster...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>&amp;Klassenübersicht...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>Klassen&amp;aufgaben...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>&amp;Einstellungen des Kindes...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>Die Einstellungen gehören jedem Kind selbst: Sie können geändert werden, sobald sich ein Kind angemeldet hat.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Einstellungen des Kindes</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

Möchtest du jetzt die %2 Aufgaben üben, die am langsamsten gehen oder am häufigsten falsch waren?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>Ein Teil von Tavrin (%1) konnte nicht geladen werden, daher kann sich dieses Fenster nicht öffnen.

%2</translation>
    </message>
</context>
<context>
    <name>ui::PrintDialog</name>
    <message>
        <source>%1 page</source>
        <translation>%1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Was gedruckt wird</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Fehlerliste als Arbeitsblatt, mit Lösungen</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>Fortschrittsraster</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Malreihe</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Geteiltreihe</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Lernstandsraster</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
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
        <translation>Aufgaben &amp;mischen</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Aufgaben mischen</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>Höchstens, Aufgaben</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>Die am häufigsten falschen Aufgaben jedes Kindes; 0 druckt alle.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> Aufgaben</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Nur Reihen</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>Reihen 1 bis 20, etwa 2-5, 7, 10. Leer druckt die Aufgaben aller Reihen.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Alle, oder etwa 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>Lösungen auf einem eigenen &amp;Blatt</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Lösungen auf einem eigenen Blatt</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>Beidse&amp;itig drucken</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Beidseitig drucken</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>Wo nötig, bleibt eine Seite leer, damit die Lösungen und jedes Kind auf einem neuen Blatt beginnen.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>Es werden höchstens %1 Seiten auf einmal gedruckt.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;Was:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Reihe:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>&amp;Höchstens:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>&amp;Nur Reihen:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Als PDF speichern...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Nur Reihen: die zu druckenden Reihen von 1 bis 20 eingeben, etwa 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>Es gibt keine Fehler zum Drucken.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbr&amp;echen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>%1 Kind übersprungen: nichts zu drucken.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>%1 Kinder übersprungen: nichts zu drucken.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>Abgebrochen: Es wurde nichts gedruckt oder gespeichert.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>Das würde %1 Seiten ergeben; es werden höchstens %2 Seiten auf einmal gedruckt. Weniger Aufgaben (Höchstens, Nur Reihen) oder weniger Kinder drucken.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>Nicht gedruckt: %1 wären mehr als %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>Für kein Kind der Klasse gibt es etwas zu drucken.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Nichts zu drucken.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>Die Seiten werden vorbereitet...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>%1 gespeichert (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>Die Dateien werden gelesen...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>Abgebrochen: Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 gedruckt.</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Es konnte nichts gedruckt werden.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Fehlerliste von %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Name: ____________________    Datum: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Fehlerliste von %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Lernstand Malaufgaben von %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Lernstand Geteiltaufgaben von %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Malaufgaben von %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Geteiltaufgaben von %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Erster Faktor nach unten, zweiter Faktor nach rechts; jedes Feld zeigt, wie gut die Aufgabe sitzt. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Dividend nach unten, Divisor nach rechts; jedes Feld zeigt, wie gut die Aufgabe sitzt. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Erster Faktor nach unten, zweiter Faktor nach rechts; jedes Feld zeigt, wie oft die Aufgabe falsch war. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Dividend nach unten, Divisor nach rechts; jedes Feld zeigt, wie oft die Aufgabe falsch war. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Fehler insgesamt: %1.  Über 20 (Profi-Stufe): %2.  Unlesbare Zeilen: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>In diesem Raster: nie beantwortet %1, zuletzt falsch %2, richtig, aber langsam %3, sicher %4, langfristig %5.  Antworten insgesamt: %6.  Unlesbare Zeilen: %7.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressGrid</name>
    <message>
        <source>Key:</source>
        <extracomment>Before the colours of a grid and what each stands for.</extracomment>
        <translation>Legende:</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>A colour of the key as a screen reader names it: %1 is what the colour stands for.</extracomment>
        <translation>Legende: %1</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Fortschrittsraster</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Ansicht:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Missed: how often each fact was missed. Fluency: how well each fact is known.</source>
        <translation>Fehler: wie oft jede Aufgabe falsch war. Lernstand: wie gut jede Aufgabe sitzt.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Lernstand</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Malaufgaben: erster Faktor nach unten, zweiter Faktor nach rechts</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Geteiltaufgaben: Dividend nach unten, Divisor nach rechts</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Malaufgaben</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Geteiltaufgaben</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Legende: wie oft falsch</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Legende: wie gut gekonnt</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Umrandet: die Aufgaben, an denen die Klasse arbeitet.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Die Datei wird gelesen</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Wochen...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Fortschritt nach Wochen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Noch kein Kind hat eine Fehlerliste.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Fehler: %1.  Über 20 (Profi-Stufe): mal %2, geteilt %3.  Unlesbare Zeilen: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Antworten: %1.  Sicher %2, langfristig %3, richtig, aber langsam %4, zuletzt falsch %5.  Unlesbare Zeilen: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Einstellungen des Kindes</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Wie Tavrin für %1 arbeitet. Die Einstellungen werden im Klassenordner neben der Fehlerliste des Kindes gespeichert.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Jede Aufgabe und jede Rückmeldung wird vorgelesen.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>Am größten</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>Zeit pro Aufgabe im Zeittest</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Wie viel Zeit der Zeittest für jede Aufgabe gibt.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Zeit für „sicher“</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Eine richtige Antwort innerhalb dieser Zeit gilt als sicher gekonnt, in „Fällige Aufgaben wiederholen“ und im Fortschrittsraster.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>&amp;Textgröße:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>&amp;Zeit pro Aufgabe im Zeittest:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>Zeit &amp;für „sicher“:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht verwendet werden (%2), daher werden die üblichen Einstellungen gezeigt. „Speichern“ schreibt sie neu.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Die Einstellungen konnten nicht gespeichert werden:
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>Sprache des Computers</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>Vorlesen bleibt auf diesem Computer stumm: Er hat keine Sprachausgabe oder keinen Ton, den sie nutzen kann.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Zahl wählen</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Reihe zum Anzeigen wählen   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Zahl wählen </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>Die Fehlerliste wird gelesen...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Fehlerliste üben</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>Die Fehlerliste wird gelesen</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Mach dich bereit...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>Deine &amp;Antwort:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Deine Antworten</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>&amp;Fehler üben</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Keine Zeitgrenze</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Noch %1 s</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>Deine Punkte: %1 von %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Zeittest</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>Den Test beenden? Er wird dann nicht gewertet.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Aufgabe %1 von %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Verbleibende Sekunden: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Falsch: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Keine Antwort: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Fortschritt nach Wochen</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Es wurden noch keine Antworten aufgezeichnet.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Woche ab</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>Anteil richtig</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Sichere Aufgaben</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Antwortzeit (Median)</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Zeittest</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>Die neuesten %1 von %2 Wochen</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Woche ab (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Woche ab (%1 bis %2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Antworten, sichere Aufgaben</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Anteil richtig (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Fortschritt nach Wochen: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>Wochen ab %1 bis %2, Montag bis Sonntag; gedruckt am %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Kind: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Diagramm der Antworten, des Anteils richtig und der sicheren Aufgaben je Woche</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>Die Wochentabelle enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>&amp;Als PDF speichern...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>keine Antworten</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>kein Test</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Eine Aufgabe ist sicher, sobald ihre zwei neuesten Antworten richtig waren, jede innerhalb von %1.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>Seit das Protokoll zuletzt verdichtet wurde, wurden keine Antworten aufgezeichnet.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>Antworten von vor der letzten Verdichtung des Protokolls zählen zu den sicheren Aufgaben, aber zu den Antworten keiner Woche.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Unlesbare Zeilen: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>Das Antwortprotokoll konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Das Antwortprotokoll konnte nicht gelesen werden:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>Die PDF-Datei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>%1 gespeichert (1 Seite).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>%1 gespeichert (%2 Seiten).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>Die CSV-Datei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>%1 exportiert (1 Woche).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>%1 exportiert (%2 Wochen).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Es konnte nichts gedruckt werden.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1 Seite gedruckt.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 Seiten gedruckt.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Gib deinen Vornamen ein</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> Nur 8 Buchstaben erlaubt </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Gib deinen Vornamen ein. Gibt es ihn mehrmals, hänge den ersten Buchstaben des Nachnamens an. Beispiel: DanaK... Nur 8 Buchstaben erlaubt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>Vorname fehlt, versuch es noch mal!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>Vantro Einmaleins-Übungsprogramm (Demo) –  (Lehrkraft: niemand übt)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Vantro Einmaleins-Übungsprogramm (Demo) –  (schreibgeschützt: niemand übt)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Vantro Einmaleins-Übungsprogramm (Demo) –  *%1*  übt</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> Keine Fehler zum Anzeigen...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>Richtige Antwort %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Übungsmodus</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Gut:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Falsch:</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Klick hier für die Fehlerliste  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Prozent:</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Schwierigkeit wählen</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Wähle eine Reihe aus &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>&amp;Fehlerliste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>Programm &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>&amp;Einmaleins</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Gemischtes Einmaleins</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>&amp;Geteiltaufgaben</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Gemischte Geteiltaufgaben</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Benutzer</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>&amp;Neu anmelden</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>&amp;Benutzerliste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Malaufgaben üben</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Geteiltaufgaben üben</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Erster Faktor</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Zweiter Faktor</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Taste für nächste Aufgabe</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Klammer</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividend</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>Einmaleins üben</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>ui::frmMissed</name>
    <message>
        <source>All Missed Questions</source>
        <translation>Ganze Fehlerliste</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Namen wählen: zeigen/löschen </translation>
    </message>
</context>
</TS>
