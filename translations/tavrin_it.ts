<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Mai sbagliata</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Sbagliata una volta</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>Da 2 a 3 volte</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>Da 4 a 6 volte</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 volte o più</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Mai risposto</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Sbagliata l&apos;ultima volta</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Giusta ma lenta</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Acquisita</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>A lungo termine (scatola 4 o 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 diviso %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 resto %2</translation>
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
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>Non è stato possibile usare il file delle operazioni della classe %1 (%2), quindi si esercitano tutte le operazioni.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Oggi nessuna operazione è da ripassare. La prossima è da ripassare il %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 è indicato due volte</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 non può essere %2</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>manca la tabulazione tra l&apos;impostazione e il suo valore in %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>non %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>più lungo di %1 byte</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>il file è più lungo di %1 byte</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>Moltiplicazioni per %1 </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>Divisioni per %1 </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>Non è stato possibile scrivere questa risposta nel registro delle risposte:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>questo non è un file delle operazioni della classe</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>le tabelline devono essere numeri da 1 a 20, ognuno indicato una sola volta</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>division deve essere yes o no</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>up-to deve essere 10, 12 o 20</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>impostazione sconosciuta</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>devono esserci tutte le righe tables, division e up-to</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>il file è troppo lungo per essere un file delle operazioni della classe</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>non è stato possibile leggere il file fino alla fine</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Non è stato possibile leggere il registro delle risposte:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>Il registro delle risposte non è stato compattato:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>appartiene a un altro account e questo account non può scriverci</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>Non è stato possibile creare il file degli errori:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>Non è stato possibile scrivere questa risposta sbagliata nel file degli errori:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>Non è stato possibile leggere il file degli errori:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>Il file degli errori non è stato dimezzato:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>Hai risposto giusto tre volte di seguito a ogni domanda sbagliata.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>Non ci sono errori su cui esercitarsi.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>Esercizio sugli errori</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Esercitati sugli errori</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>Tavrin è stato avviato in sola lettura, quindi le impostazioni degli alunni non vengono salvate.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>Non c&apos;è un file dell&apos;alunno accanto a cui conservare le impostazioni.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Un&apos;impostazione ha un valore che il file non può contenere.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Facile: 1–5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Medio: 1–10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Difficile: 1–20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Esperto: 1–100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Risposta esatta</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Risposta errata</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>Nessuna operazione è da ripassare: non hai ancora risposto a nessuna. Prima esercitati su una tabellina.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Oggi nessuna operazione è da ripassare.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Ripassa le operazioni di oggi</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>Ripasso delle operazioni di oggi</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>Tavrin è stato avviato in sola lettura, quindi nessun file degli alunni viene eliminato.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>Non è stato possibile eliminare il file:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin è stato avviato per l&apos;insegnante, quindi nessun alunno può accedere: nessuna risposta potrebbe essere salvata.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin è stato avviato in sola lettura, quindi nessun alunno può accedere: nessuna risposta potrebbe essere salvata.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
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
        <translation>Uso: tavrin [--pupil-folder FOLDER] [--read-only] [--teacher]
Esercitarsi con le tabelline della moltiplicazione e della divisione.

  --pupil-folder FOLDER  conserva i file degli alunni nella cartella FOLDER, che
                         deve esistere; senza questa opzione, nella cartella che
                         contiene il file del programma
  --read-only            mostra i file degli alunni senza far accedere nessuno;
                         non viene scritto nulla
  --teacher              l&apos;avvio per l&apos;insegnante: non fa accedere nessuno, non
                         scrive mai il file di un alunno; il riepilogo della
                         classe, la stampa e le operazioni della classe
                         funzionano per ogni alunno
  --help                 mostra questo testo ed esce

Una cartella degli alunni condivisa da più account deve essere scrivibile dal
suo gruppo, con il bit set-group-ID (chmod 2775), e non scrivibile da qualsiasi
account. Una cartella che questo account può leggere ma non scrivere viene
aperta in sola lettura. Una cartella che non si può usare fa terminare il
programma con codice di uscita 2, e Tavrin ne spiega il motivo.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>l&apos;impostazione della cartella degli alunni è vuota; indicare una cartella, oppure togliere l&apos;impostazione per usare la cartella propria di questo account.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>la cartella degli alunni «%1» non è un percorso assoluto.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>la cartella degli alunni %1 non esiste. La cartella di una classe viene creata dalla scuola, come root, per esempio: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>la cartella degli alunni %1 non è raggiungibile dall&apos;account %2: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>la cartella degli alunni %1 non è una cartella.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>la cartella degli alunni %1 è scrivibile da qualsiasi account, quindi qualsiasi account potrebbe sostituire il file di un alunno. Per correggere, come root: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>la cartella degli alunni %1 è scrivibile dal suo gruppo ma non ha il bit set-group-ID, quindi il file di un alunno creato da un account non potrebbe essere scritto dagli altri. Per correggere, come root: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>la cartella degli alunni %1 non può essere letta dall&apos;account %2. Per dare accesso all&apos;account, come root: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>La cartella degli alunni %1 non può essere scritta dall&apos;account %2, quindi Tavrin si avvia in sola lettura: le finestre del menu Impara e l&apos;elenco degli utenti mostrano i file degli alunni, e non viene scritto nulla. Per permettere all&apos;account di scriverci, come root: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 appartiene all&apos;account %2, non a root né al proprietario del programma</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 è scrivibile da qualsiasi account</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>%1 è scrivibile dal gruppo %2</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, quindi il file non viene caricato</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>è un collegamento simbolico dell&apos;account %1, e il collegamento di un altro account non viene seguito</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder richiede una cartella.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>Tavrin non può avviarsi: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>ha altri nomi (collegamenti fisici), e in un file così non si scrive</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>un altro programma lo ha tenuto bloccato per 2 secondi, quindi non vi è stato salvato nulla; riprova</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>order deve essere numeri da 1 a 20, ognuno indicato una sola volta</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>today-length deve essere 3, 5 o 10 minuti, oppure da 10 a 200 risposte</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>today-new-facts deve essere un numero da 0 a 8</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>today-at-sign-in deve essere yes o no</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>order deve indicare solo le tabelline della classe</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>Esercizio di oggi</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1, quindi un altro account potrebbe modificare il codice eseguito da Tavrin. Per correggere, come root: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Azzera punti</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Prossima domanda</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Giusto. %1 fa %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Sbagliato. %1 fa %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fine</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Vedi lista selezionata</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Elimina lista selezionata</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Chiudi lista</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>Non è stato possibile caricare la libreria di controlli Rimbo (librimbo.so), quindi Tavrin non può avviarsi.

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
        <translation>Operazioni della classe</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>Le operazioni su cui lavora la classe. Ripassa le operazioni di oggi si limita a queste e la griglia dei progressi le evidenzia con un bordo; se non ne è scelta nessuna, contano tutte le operazioni. Ogni account che usa questa cartella della classe legge la scelta.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelline</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>Tabellina del numero %1</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>Con le relative &amp;divisioni</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>&amp;Fino a:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Fino a</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Tutte le operazioni</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>Togliere la scelta, così contano tutte le operazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>Scegliere almeno una tabellina, oppure Tutte le operazioni.</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Non è stato possibile salvare le operazioni della classe in %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Non è stato possibile eliminare il file delle operazioni della classe %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Risposte
(7 giorni)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Minuti
(7 giorni)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Giuste
(7 giorni)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>Acquisite
su 144</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>Acquisite
su tutte</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>Da ripassare
oggi</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Ultimo
esercizio</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Ultimo
errore</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Ultima
verifica</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>Più sbagliate</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Riepilogo della classe</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Invio apre la griglia dei progressi dell&apos;alunno</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Fare clic sul titolo di una colonna per ordinare</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Ordina per:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Decrescente</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>Lettura dei registri delle risposte</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;Griglia dei progressi...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Griglia dei progressi</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Settimane...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>&amp;Impostazioni dell&apos;alunno...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Impostazioni dell&apos;alunno</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>Operazioni della &amp;classe...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Operazioni della classe</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>Esporta il riepilogo della classe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Non è stato possibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>illeggibile: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 riga illeggibile</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>%1 righe illeggibili</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>ancora nessuna risposta</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>Il registro delle risposte dell&apos;alunno %1 contiene righe che non registrano alcuna risposta.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 alunno</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 alunni</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 su %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>mai sbagliata</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>sbagliata una volta</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>sbagliata %1 volte</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1% giuste</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>mai risposto</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>sbagliata l&apos;ultima volta</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>giusta ma lenta</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>acquisita</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>a lungo termine</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 risposta</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 risposte</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>ancora nessuna risposta giusta</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>mediana %1 s</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>prossimo ripasso %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Primo fattore %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Dividendo %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Secondo fattore %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Divisore %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Secondo fattore</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, un&apos;operazione della classe</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Il file della guida %1 non è stato trovato.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Non è stato possibile aprire il file della guida %1.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Guida di Tavrin</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Scorri la pagina in su e in giù</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Scorri la pagina a sinistra e a destra</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>La pagina precedente (Alt+Sinistra)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>La pagina successiva (Alt+Destra)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>Il sommario della guida</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Collegamento: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Impara</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>Esercitati sugli &amp;errori</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>&amp;Ripassa le operazioni di oggi</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>&amp;Verifica a tempo...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;Griglia dei progressi...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>Riepilogo della &amp;classe...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Operazioni della classe...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>&amp;Impostazioni dell&apos;alunno...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>Le impostazioni sono personali di ogni alunno: si possono cambiare dopo che un alunno ha effettuato l&apos;accesso.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Impostazioni dell&apos;alunno</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

Vuoi esercitarti adesso sulle %2 operazioni più lente o più sbagliate?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>Non è stato possibile caricare una parte di Tavrin (%1), quindi questa finestra non può aprirsi.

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
        <translation>%1 pagine</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Cosa stampare</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Scheda degli errori, con le risposte</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>Griglia dei progressi</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Tabellina della moltiplicazione</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Tabellina della divisione</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Griglia della padronanza</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Tutta la classe</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Tabellina</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Letter (USA)</translation>
    </message>
    <message>
        <source>Shu&amp;ffle the questions</source>
        <translation>&amp;Mescola le domande</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Mescola le domande</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>Numero massimo di domande</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>Le domande più sbagliate di ogni alunno; con 0 si stampano tutte.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Tutte le domande</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> domande</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Solo le tabelline</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>Tabelline da 1 a 20, per esempio 2-5, 7, 10. Se vuoto, si stampano le domande di tutte le tabelline.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Tutte, o per esempio 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>Risposte su &amp;un foglio a parte</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Risposte su un foglio a parte</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>Stampa &amp;fronte-retro</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Stampa fronte-retro</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>Dove serve viene lasciata una pagina bianca, così le risposte e ogni alunno iniziano su un nuovo foglio.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>Si stampano al massimo %1 pagine alla volta.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;Cosa:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Alunno:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabellina:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>Ca&amp;rta:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>Al mass&amp;imo:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>&amp;Solo le tabelline:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Salva come P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Solo le tabelline: scrivere le tabelline da 1 a 20 da stampare, per esempio 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>Non ci sono errori da stampare.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>%1 alunno saltato: niente da stampare.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>%1 alunni saltati: niente da stampare.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>Annullato: non è stato stampato né salvato nulla.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>Servirebbero %1 pagine; si stampano al massimo %2 pagine alla volta. Stampare meno domande (Al massimo, Solo le tabelline) o meno alunni.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>Non stampato: %1 sarebbero più di %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>Non c&apos;è niente da stampare per nessun alunno della classe.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Niente da stampare.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>Preparazione delle pagine...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Non è stato possibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>Salvato %1 (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>Lettura dei file...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>Annullato: non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>Stampato: %1.</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Non è stato possibile stampare nulla.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Errori di %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Nome: ____________________    Data: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Errori di %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Padronanza delle moltiplicazioni di %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Padronanza delle divisioni di %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Moltiplicazioni di %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Divisioni di %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Primo fattore nelle righe, secondo fattore nelle colonne; ogni casella mostra quanto è conosciuta l&apos;operazione. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Dividendo nelle righe, divisore nelle colonne; ogni casella mostra quanto è conosciuta l&apos;operazione. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Primo fattore nelle righe, secondo fattore nelle colonne; ogni casella mostra quante volte l&apos;operazione è stata sbagliata. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Dividendo nelle righe, divisore nelle colonne; ogni casella mostra quante volte l&apos;operazione è stata sbagliata. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Errori in tutto: %1.  Oltre il 20 (livello Esperto): %2.  Righe illeggibili: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>In questa griglia: mai risposto %1, sbagliata l&apos;ultima volta %2, giusta ma lenta %3, acquisita %4, a lungo termine %5.  Risposte in tutto: %6.  Righe illeggibili: %7.</translation>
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
        <translation>Griglia dei progressi</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Alunno:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Vista:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Missed: how often each fact was missed. Fluency: how well each fact is known.</source>
        <translation>Errori: quante volte ogni operazione è stata sbagliata. Padronanza: quanto è conosciuta ogni operazione.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Padronanza</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Griglie</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Moltiplicazioni: primo fattore nelle righe, secondo fattore nelle colonne</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Divisioni: dividendo nelle righe, divisore nelle colonne</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Moltiplicazioni</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Divisioni</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Legenda: quante volte sbagliata</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Legenda: quanto è conosciuta</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Con il bordo: le operazioni su cui lavora la classe.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Lettura del file</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Settimane...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Progressi nelle settimane</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Nessun alunno ha ancora un file degli errori.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Errori: %1.  Oltre il 20 (livello Esperto): moltiplicazioni %2, divisioni %3.  Righe illeggibili: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Risposte: %1.  Acquisite %2, a lungo termine %3, giuste ma lente %4, sbagliate l&apos;ultima volta %5.  Righe illeggibili: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Impostazioni dell&apos;alunno</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Come funziona Tavrin per %1. Le impostazioni sono conservate nella cartella della classe, accanto agli errori dell&apos;alunno.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>Lettura ad alta &amp;voce</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Lettura ad alta voce</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Ogni domanda e ogni esito vengono letti ad alta voce.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>Molto grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Contrasto elevato</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contrasto elevato</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>Tempo per domanda nella verifica</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Quanto tempo dà la Verifica a tempo per ogni domanda.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Tempo per la padronanza</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Una risposta giusta entro questo tempo conta come saputa a memoria, in Ripassa le operazioni di oggi e nella griglia dei progressi.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>&amp;Dimensione del testo:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>&amp;Tempo per domanda nella verifica:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>Tempo per la &amp;padronanza:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>Non è stato possibile usare il file delle impostazioni %1 (%2), quindi vengono mostrate le impostazioni abituali. Salva le riscrive.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Non è stato possibile salvare le impostazioni:
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>La lingua del computer</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>La lettura ad alta voce è muta su questo computer: non ha un motore vocale o un audio che possa usare.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Tabellina</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Scegli un numero</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Scegli la tabellina da mostrare   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Scegli un numero </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>Lettura degli errori...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Esercitati sugli errori</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>Lettura degli errori</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Preparati...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>La tua &amp;risposta:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Il tuo punteggio</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Le tue risposte</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>Esercitati sugli &amp;errori</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Domanda %1 di %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Nessun limite di tempo</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Ancora %1 s</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>Il tuo punteggio: %1 su %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliata</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Verifica a tempo</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>Vuoi fermare la verifica? Non avrà un punteggio.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Domanda %1 di %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Secondi rimasti: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 fa %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Sbagliate: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Nessuna risposta: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Progressi nelle settimane</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Non è stata ancora registrata nessuna risposta.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Settimana dal</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>Percentuale giuste</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Operazioni acquisite</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Verifica a tempo</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>Le ultime %1 settimane di %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Inizio settimana (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Inizio settimana (dal %1 al %2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Risposte, acquisite</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Percentuale giuste (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Progressi nelle settimane di %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>Settimane dal %1 al %2, da lunedì a domenica; stampato il %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Alunno: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Grafico delle risposte, della percentuale di giuste e delle operazioni acquisite per settimana</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>La tabella delle settimane contiene gli stessi dati.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Salva come P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>nessuna verifica</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Un&apos;operazione è acquisita quando le sue due risposte più recenti sono state giuste, ognuna entro %1.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>Non è stata registrata nessuna risposta dall&apos;ultima compattazione del registro.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>Le risposte precedenti all&apos;ultima compattazione del registro contano per le operazioni acquisite, ma non per le risposte di nessuna settimana.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Righe illeggibili: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>Non è stato possibile leggere il registro delle risposte fino alla fine.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Non è stato possibile leggere il registro delle risposte:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>Non è stato possibile salvare il file PDF:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>non è stato possibile disegnare le pagine</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>Salvato %1 (1 pagina).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>Salvato %1 (%2 pagine).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>Non è stato possibile salvare il file CSV:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>Esportato %1 (1 settimana).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>Esportato %1 (%2 settimane).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Non è stato possibile stampare nulla.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Stampata 1 pagina.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Stampate %1 pagine.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Scrivi il tuo nome</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> Massimo 8 lettere </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Scrivi il tuo nome. Se c&apos;è più di un alunno con lo stesso nome, aggiungi anche l&apos;iniziale del cognome. Esempio: DanaK... Massimo 8 lettere</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>Devi scrivere il tuo nome, riprova!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>Programma demo Vantro per le tabelline e  (insegnante: nessuno si esercita)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Programma demo Vantro per le tabelline e  (sola lettura: nessuno si esercita)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Programma demo Vantro per le tabelline e  *%1*  si esercita</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> Nessun errore da mostrare...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>Risposta attesa %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Modalità di esercizio</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Errori:</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Clicca per vedere gli errori  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>% giuste:</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Scegli il livello</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Scegli la tabellina &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Risposta esatta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>&amp;Vedi gli errori</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Esci dal programma</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Esercizi</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>Tabelline della &amp;moltiplicazione</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Moltiplicazioni a caso</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>Tabelline della &amp;divisione</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Divisioni a caso</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Utenti</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>&amp;Accedi come nuovo utente</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>&amp;Elenco degli utenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabelline</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Esercizio di moltiplicazione</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Esercizio di divisione</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Primo fattore</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Secondo fattore</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Risposta attesa</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Tasto Prossima domanda</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Segno della divisione</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividendo</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>Esercizio sulle tabelline</translation>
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
        <translation>Tutti gli errori</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Utenti attuali</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Scegli nome: vedi/elimina </translation>
    </message>
</context>
</TS>
