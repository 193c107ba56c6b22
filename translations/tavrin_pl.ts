<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Bez błędu</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Raz błędnie</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>2–3 razy</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>4–6 razy</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 razy lub więcej</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Bez odpowiedzi</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Ostatnio błędnie</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Dobrze, ale wolno</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Opanowane</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>Utrwalone (pudełko 4 lub 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 podzielić przez %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 reszta %2</translation>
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
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>Nie można było użyć pliku działań klasy %1 (%2), więc ćwiczone są wszystkie działania.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Dziś żadne działanie nie czeka na powtórkę. Następna powtórka: %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 podano drugi raz</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 nie może mieć wartości %2</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>brak tabulatora między ustawieniem a jego wartością w %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>nie %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>ponad %1 bajtów</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>plik ma ponad %1 bajtów</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>Tabliczka mnożenia przez %1 </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>Tabliczka dzielenia przez %1 </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>Tej odpowiedzi nie udało się zapisać w dzienniku odpowiedzi:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>to nie jest plik działań klasy</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>w wierszu „tables” powinny być liczby od 1 do 20, każda podana raz</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>„division” powinno mieć wartość „yes” lub „no”</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>„up-to” powinno mieć wartość 10, 12 lub 20</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>nieznane ustawienie</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>powinny być wszystkie wiersze: „tables”, „division” i „up-to”</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>plik jest za długi jak na plik działań klasy</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>nie udało się odczytać pliku do końca</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Nie udało się odczytać dziennika odpowiedzi:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>Dziennik odpowiedzi nie został skompaktowany:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>należy do innego konta, a to konto nie może go zapisać</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>Nie udało się utworzyć pliku listy błędów:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>Tej błędnej odpowiedzi nie udało się zapisać w pliku listy błędów:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>Nie udało się odczytać pliku listy błędów:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>Plik listy błędów nie został skrócony o połowę:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>Każde pytanie z listy błędów ma już trzy dobre odpowiedzi z rzędu.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>Na liście błędów nie ma pytań do ćwiczenia.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>Ćwiczenie listy błędów</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Ćwicz listę błędów</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>Tavrin uruchomiono tylko do odczytu, więc ustawienia ucznia nie są zapisywane.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>Nie ma pliku ucznia, obok którego można by zapisać ustawienia.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Ustawienie ma wartość, której plik nie może przechować.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Łatwy: 1 do 5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Średni: 1 do 10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Trudny: 1 do 20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Mistrz: 1 do 100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Dobra odpowiedź</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Zła odpowiedź</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>Żadne działanie nie czeka na powtórkę: nie ma jeszcze żadnych odpowiedzi. Najpierw poćwicz jakąś tabliczkę.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Dziś żadne działanie nie czeka na powtórkę.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Powtórz działania na dziś</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>Powtórka działań na dziś</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>Tavrin uruchomiono tylko do odczytu, więc żaden plik ucznia nie zostanie usunięty.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>Nie udało się usunąć pliku:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin uruchomiono dla nauczyciela, więc żaden uczeń nie może się zalogować: odpowiedzi nie zostałyby zapisane.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin uruchomiono tylko do odczytu, więc żaden uczeń nie może się zalogować: odpowiedzi nie zostałyby zapisane.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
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
        <translation>Użycie: tavrin [--pupil-folder FOLDER] [--read-only] [--teacher]
Ćwiczenie tabliczki mnożenia i tabliczki dzielenia.

  --pupil-folder FOLDER  przechowuje pliki uczniów w folderze FOLDER, który musi
                         istnieć; bez tej opcji w folderze, w którym jest plik
                         programu
  --read-only            pokazuje pliki uczniów, nikogo nie logując; nic nie
                         jest zapisywane
  --teacher              uruchomienie dla nauczyciela: nikt się nie loguje, plik
                         ucznia nigdy nie jest zapisywany; przegląd klasy,
                         drukowanie i działania klasy są dostępne dla każdego
                         ucznia
  --help                 wyświetla ten tekst i kończy działanie

W folderze uczniów, z którego korzysta kilka kont, musi móc zapisywać jego
grupa, z bitem set-group-ID (chmod 2775), ale nie każde konto. Folder, który to
konto może czytać, ale nie może w nim zapisywać, jest otwierany tylko do
odczytu. Gdy folderu nie można użyć, program kończy działanie z kodem wyjścia 2
i podaje powód.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>ustawienie folderu uczniów jest puste; należy podać folder albo usunąć ustawienie, aby używać własnego folderu tego konta.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>folder uczniów „%1” nie jest ścieżką bezwzględną.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>folder uczniów %1 nie istnieje. Folder klasy zakłada szkoła, jako root, na przykład: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>folder uczniów %1 jest niedostępny dla konta %2: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>folder uczniów %1 nie jest folderem.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>w folderze uczniów %1 może zapisywać każde konto, więc każde konto mogłoby podmienić plik ucznia. Należy to naprawić jako root: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>w folderze uczniów %1 może zapisywać jego grupa, ale folder nie ma bitu set-group-ID, więc w pliku ucznia utworzonym przez jedno konto nie mogłyby zapisywać pozostałe. Należy to naprawić jako root: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>konto %2 nie może czytać folderu uczniów %1. Aby dać temu kontu dostęp, jako root: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>Konto %2 nie może zapisywać w folderze uczniów %1, więc Tavrin uruchamia się tylko do odczytu: okna menu Nauka i lista użytkowników pokazują pliki uczniów, a nic nie jest zapisywane. Aby to konto mogło tam zapisywać, jako root: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 należy do konta %2, a nie do roota ani do właściciela programu</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>każde konto może zapisywać w %1</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>grupa %2 może zapisywać w %1</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, więc plik nie jest wczytywany</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>to dowiązanie symboliczne konta %1, a dowiązanie innego konta nie jest używane</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder wymaga folderu.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>Tavrin nie może się uruchomić: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>ma inne nazwy (twarde dowiązania), a do takiego pliku nic nie jest zapisywane</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>inny program trzymał go zablokowany przez 2 sekundy, więc nic w nim nie zapisano; spróbuj ponownie</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>w wierszu „order” powinny być liczby od 1 do 20, każda podana raz</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>„today-length” powinno mieć wartość 3, 5 lub 10 minut albo od 10 do 200 odpowiedzi</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>„today-new-facts” powinno być liczbą od 0 do 8</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>„today-at-sign-in” powinno mieć wartość „yes” lub „no”</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>w wierszu „order” mogą być tylko tabliczki klasy</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>Dzisiejsze ćwiczenia</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1, więc inne konto mogłoby zmienić kod, który uruchamia Tavrin. Należy to naprawić jako root: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Zeruj wyniki</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Sprawdź wynik</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Następne pytanie</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Dobrze. %1 to %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Źle. %1 to %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Pokaż wybraną osobę</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Usuń wybraną osobę</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Zamknij listę</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>Nie udało się wczytać biblioteki kontrolek Rimbo (librimbo.so), więc Tavrin nie może się uruchomić.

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
        <translation>Działania klasy</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>Działania, nad którymi pracuje klasa. „Powtórz działania na dziś” ogranicza się do nich, a siatka postępów je obrysowuje; gdy nic nie wybrano, liczy się każde działanie. Ten wybór odczytuje każde konto, które korzysta z tego folderu klasy.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabliczki</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>Tabliczka mnożenia przez %1</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>Razem z działaniami &amp;dzielenia</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>&amp;Mnożnik do:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Mnożnik do</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Wszystkie działania</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>Usuń wybór, żeby liczyło się każde działanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>Wybierz co najmniej jedną tabliczkę albo Wszystkie działania.</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Nie udało się zapisać działań klasy w %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Nie udało się usunąć pliku działań klasy %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Odpowiedzi
(7 dni)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Minuty
(7 dni)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Dobrze
(7 dni)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>Opanowane
z 144</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>Opanowane
ze wszystkich</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>Powtórka
dziś</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Ostatnie
ćwiczenie</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Ostatni
błąd</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Ostatni
test</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>Najczęstsze błędy</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Przegląd klasy</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Enter otwiera siatkę postępów ucznia</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Kliknij tytuł kolumny, aby według niej sortować</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sortuj &amp;według:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Malejąco</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Odczytywanie...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>Odczytywanie dzienników odpowiedzi</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>Siatka &amp;postępów...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Siatka postępów</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Tygodnie...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Tygodnie</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>&amp;Ustawienia ucznia...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Ustawienia ucznia</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Działania klasy...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Działania klasy</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>Eksportuj C&amp;SV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>Eksportuj przegląd klasy</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>nie udało się odczytać: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 nieczytelny wiersz</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>nieczytelne wiersze: %1</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>jeszcze bez odpowiedzi</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>Dziennik odpowiedzi ucznia %1 zawiera wiersze, które nie zapisują żadnej odpowiedzi.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 uczeń</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>Uczniów: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>bez błędu</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>raz błędnie</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>błędnie %1 razy</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1% dobrze</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>bez odpowiedzi</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>ostatnio błędnie</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>dobrze, ale wolno</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>opanowane</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>utrwalone</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 odpowiedź</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>odpowiedzi: %1</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>jeszcze bez dobrej odpowiedzi</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>mediana %1 s</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>następna powtórka %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Pierwszy czynnik %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Dzielna %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Drugi czynnik %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Dzielnik %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Drugi czynnik</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Dzielnik</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, działanie klasy</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Nie znaleziono pliku pomocy %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Nie udało się otworzyć pliku pomocy %1.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Tavrin – pomoc</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Przewiń stronę w górę i w dół</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Przewiń stronę w lewo i w prawo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>Poprzednia strona (Alt+Strzałka w lewo)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>Następna strona (Alt+Strzałka w prawo)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Odnośnik: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Nauka</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>Ćwicz &amp;listę błędów</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>&amp;Powtórz działania na dziś</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>&amp;Test na czas...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>S&amp;iatka postępów...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>Przegląd &amp;klasy...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>Działani&amp;a klasy...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>&amp;Ustawienia ucznia...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>Ustawienia należą do ucznia: można je zmienić, gdy uczeń się zaloguje.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Ustawienia ucznia</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

Poćwiczyć teraz najwolniejsze lub najczęściej mylone działania (%2)?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>Nie udało się wczytać części programu Tavrin (%1), więc tego okna nie można otworzyć.

%2</translation>
    </message>
</context>
<context>
    <name>ui::PrintDialog</name>
    <message>
        <source>%1 page</source>
        <translation>%1 str.</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 str.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Co wydrukować</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Karta pracy z listy błędów, z odpowiedziami</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>Siatka postępów</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Tabliczka mnożenia</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Tabliczka dzielenia</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Siatka opanowania</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Cała klasa</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Tabliczka</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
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
        <translation>&amp;Wymieszaj pytania</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Wymieszaj pytania</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>Najwyżej, pytań</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>Najczęściej mylone pytania każdego ucznia; 0 drukuje wszystkie.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Wszystkie pytania</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> pyt.</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Tylko tabliczki</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>Tabliczki od 1 do 20, np. 2-5, 7, 10. Puste pole drukuje pytania ze wszystkich tabliczek.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Wszystkie albo np. 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>Odpowi&amp;edzi na osobnej kartce</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Odpowiedzi na osobnej kartce</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>&amp;Druk dwustronny</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Druk dwustronny</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>W razie potrzeby zostaje pusta strona, tak aby odpowiedzi i każdy uczeń zaczynali się na nowej kartce.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>Naraz drukuje się najwyżej %1 str.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>Stan</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;Co:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Uczeń:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabliczka:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Poziom:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>&amp;Najwyżej:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>Tylko ta&amp;bliczki:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Zapisz jako PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>D&amp;rukuj...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Zamkni&amp;j</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Tylko tabliczki: wpisz tabliczki od 1 do 20 do wydruku, np. 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>Na liście błędów nie ma pytań do wydruku.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Anu&amp;luj</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>Pominięto %1 ucznia: nie ma nic do wydruku.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>Pominięto uczniów: %1 – nie ma nic do wydruku.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>Anulowano: nic nie zostało wydrukowane ani zapisane.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>To zajęłoby %1 str.; naraz drukuje się najwyżej %2 str. Wydrukuj mniej pytań (Najwyżej, Tylko tabliczki) albo dla mniejszej liczby uczniów.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>Nie wydrukowano: %1 to więcej niż %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>Dla żadnego ucznia z klasy nie ma nic do wydruku.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Nie ma nic do wydruku.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>Przygotowywanie stron...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Nie udało się zapisać pliku: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>Zapisano %1 (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>Odczytywanie plików...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>Anulowano: nic nie zostało wydrukowane.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>Wydrukowano %1</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Nic nie udało się wydrukować.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Lista błędów: %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Imię: ____________________    Data: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Lista błędów: %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Opanowanie mnożenia: %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Opanowanie dzielenia: %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Działania mnożenia: %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Działania dzielenia: %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Pierwszy czynnik w pionie, drugi w poziomie; każde pole pokazuje, jak dobrze działanie jest opanowane. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Dzielna w pionie, dzielnik w poziomie; każde pole pokazuje, jak dobrze działanie jest opanowane. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Pierwszy czynnik w pionie, drugi w poziomie; każde pole pokazuje, jak często w działaniu był błąd. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Dzielna w pionie, dzielnik w poziomie; każde pole pokazuje, jak często w działaniu był błąd. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Wszystkie błędne pytania: %1.  Powyżej 20 (poziom Mistrz): %2.  Nieczytelne wiersze: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>W tej siatce: bez odpowiedzi %1; ostatnio błędnie %2; dobrze, ale wolno %3; opanowane %4; utrwalone %5.  Wszystkie odpowiedzi: %6.  Nieczytelne wiersze: %7.</translation>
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
        <translation>Siatka postępów</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Uczeń:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Widok:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Missed: how often each fact was missed. Fluency: how well each fact is known.</source>
        <translation>Błędy: jak często w każdym działaniu był błąd. Opanowanie: jak dobrze każde działanie jest opanowane.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Opanowanie</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Siatki</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Mnożenie: pierwszy czynnik w pionie, drugi w poziomie</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Dzielenie: dzielna w pionie, dzielnik w poziomie</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Mnożenie</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Dzielenie</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Legenda: jak często błędnie</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Legenda: jak dobrze opanowane</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Obrysowane: działania, nad którymi pracuje klasa.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Odczytywanie pliku</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Tygodnie...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Postępy w kolejnych tygodniach</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Żaden uczeń nie ma jeszcze pliku listy błędów.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Odczytywanie...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Błędne pytania: %1.  Powyżej 20 (poziom Mistrz): mnożenie %2, dzielenie %3.  Nieczytelne wiersze: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Odpowiedzi: %1.  Opanowane %2; utrwalone %3; dobrze, ale wolno %4; ostatnio błędnie %5.  Nieczytelne wiersze: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Ustawienia ucznia</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Jak Tavrin działa dla: %1. Ustawienia są przechowywane w folderze klasy obok listy błędów ucznia.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>Czytaj n&amp;a głos</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Czytaj na głos</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Każde pytanie i każda ocena odpowiedzi są czytane na głos.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Większy</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>Największy</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Wysoki kontrast</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Wysoki kontrast</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>Czas na pytanie w teście</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Ile czasu daje Test na czas na każde pytanie.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Czas opanowania</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Dobra odpowiedź udzielona w tym czasie liczy się jako znajomość na pamięć w „Powtórz działania na dziś” i w siatce postępów.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>&amp;Rozmiar tekstu:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>&amp;Czas na pytanie w teście:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>Czas &amp;opanowania:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>Nie można było użyć pliku ustawień %1 (%2), więc widać ustawienia domyślne. Przycisk Zapisz zapisze je od nowa.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Nie udało się zapisać ustawień:
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>Język komputera</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>Czytanie na głos milczy na tym komputerze: nie ma syntezatora mowy albo dźwięku, którego można użyć.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Tabliczka</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Wybierz liczbę</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Wybierz tabliczkę do pokazania   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Wybierz liczbę </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>Odczytywanie listy błędów...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Ćwicz listę błędów</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>Odczytywanie listy błędów</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Przygotuj się...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>Twoja &amp;odpowiedź:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Twój wynik</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Twoje odpowiedzi</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>Poćwicz &amp;błędy</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Bez limitu czasu</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Zostało %1 s</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>Twój wynik: %1 z %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>źle</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Test na czas</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>Przerwać test? Nie zostanie oceniony.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Pytanie %1 z %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Pozostało sekund: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Źle: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Brak odpowiedzi: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Postępy w kolejnych tygodniach</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Nie zapisano jeszcze żadnych odpowiedzi.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Tydzień od</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Dobre</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>Odsetek dobrych</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Opanowane działania</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Mediana czasu odpowiedzi</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Test na czas</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>Najnowsze tygodnie: %1 z %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d.MM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Tydzień od (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Tydzień od (%1–%2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Odpowiedzi, działania</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Odsetek dobrych (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Postępy w kolejnych tygodniach: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Wydruk: %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>Tygodnie od %1 do %2, od poniedziałku do niedzieli; wydruk: %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (ciąg dalszy)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Uczeń: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Wykres odpowiedzi, odsetka dobrych i opanowanych działań w kolejnych tygodniach</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>Tabela tygodni zawiera te same dane.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Tygodnie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Odczytywanie...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Przyciski</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Zapisz jako &amp;PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>Eksportuj C&amp;SV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>brak testu</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Działanie jest opanowane, gdy jego dwie ostatnie odpowiedzi były dobre, każda w czasie do %1.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>Od ostatniego kompaktowania dziennika nie zapisano żadnych odpowiedzi.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>Odpowiedzi sprzed ostatniego kompaktowania dziennika liczą się do opanowanych działań, ale nie do odpowiedzi żadnego tygodnia.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Nieczytelne wiersze: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>Nie udało się odczytać dziennika odpowiedzi do końca.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Nie udało się odczytać dziennika odpowiedzi:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>Nie udało się zapisać pliku PDF:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>nie udało się narysować stron</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>Zapisano %1 (1 strona).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>Zapisano %1 (%2 str.).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>Nie udało się zapisać pliku CSV:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>Wyeksportowano %1 (1 tydzień).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>Wyeksportowano %1 (tygodnie: %2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Nic nie udało się wydrukować.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Wydrukowano 1 stronę.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Wydrukowano %1 str.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> Najwyżej 8 liter </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Wpisz imię. Jeśli kilka osób ma to samo imię, dodaj też pierwszą literę nazwiska.. Przykład: DanaK... Najwyżej 8 liter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>Wpisz imię, spróbuj jeszcze raz!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>Vantro – program demo do ćwiczenia tabliczki  (nauczyciel: nikt nie ćwiczy)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Vantro – program demo do ćwiczenia tabliczki  (tylko do odczytu: nikt nie ćwiczy)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Vantro – program demo do ćwiczenia tabliczki, a  *%1*  ćwiczy</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> Lista błędów jest pusta...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>Prawidłowa odpowiedź: %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Tryb ćwiczenia</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Dobre</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Złe</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Kliknij, aby zobaczyć błędy  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Wybierz poziom trudności</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Wybierz tabliczkę &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Wpisz wynik</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Poprawny wynik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>Pokaż &amp;listę błędów</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Zakończ program</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>Ćwi&amp;czenia</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>&amp;Tabliczka mnożenia</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Losowe mnożenie</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>Tabliczka &amp;dzielenia</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Losowe dzielenie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Użytkownicy</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>&amp;Nowy użytkownik</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>&amp;Lista użytkowników</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omoc</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobre odpowiedzi</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Złe odpowiedzi</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabliczki</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Ćwiczenie mnożenia</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Ćwiczenie dzielenia</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Pierwszy czynnik</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Drugi czynnik</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Kreska</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Prawidłowa odpowiedź</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Klawisz następnego pytania</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Nawias</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Dzielnik</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dzielna</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>Ćwiczenie tabliczki</translation>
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
        <translation>Cała lista błędów</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Wybierz imię: pokaż/usuń </translation>
    </message>
</context>
</TS>
