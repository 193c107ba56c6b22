<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Жодної помилки</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Одна помилка</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>2–3 рази</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>4–6 разів</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 разів і більше</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Без відповіді</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Помилка минулого разу</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Правильно, але повільно</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Засвоєно</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>Закріплено (скринька 4 або 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 помножити на %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 поділити на %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1, остача %2</translation>
    </message>
</context>
<context>
    <name>RemainderLetter</name>
    <message>
        <source>r</source>
        <extracomment>The letter pupils of this language write between a division&apos;s quotient and its remainder: the first letter of the word for &quot;remainder&quot; (&quot;R&quot; for Rest, &quot;k&quot; for kalan). Answers are accepted with it and with &quot;r&quot;.</extracomment>
        <translation>о</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>line %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>Не вдалося використати файл прикладів класу %1 (%2), тому тренуються всі приклади.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Сьогодні немає прикладів для повторення. Наступне повторення: %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 указано вдруге</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 не може мати значення %2</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>немає табуляції між налаштуванням і його значенням у %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>не %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>понад %1 байтів</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>файл має понад %1 байтів</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>Таблиця множення на %1 </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>Таблиця ділення на %1 </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>Цю відповідь не вдалося записати в журнал відповідей:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>це не файл прикладів класу</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>у рядку «tables» мають бути числа від 1 до 20, кожне один раз</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>«division» має бути «yes» або «no»</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>«up-to» має бути 10, 12 або 20</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>невідоме налаштування</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>мають бути всі рядки: «tables», «division» і «up-to»</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>файл задовгий для файлу прикладів класу</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>не вдалося прочитати файл до кінця</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Не вдалося прочитати журнал відповідей:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>Журнал відповідей не ущільнено:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>він належить іншому обліковому запису, і цей обліковий запис не може в нього записувати</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>Не вдалося створити файл списку помилок:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>Цю неправильну відповідь не вдалося записати у файл списку помилок:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>Не вдалося прочитати файл списку помилок:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>Файл списку помилок не скорочено вдвічі:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>На кожне питання зі списку помилок уже є три правильні відповіді поспіль.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>У списку помилок немає питань для тренування.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>Робота над помилками</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Робота над помилками</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>Tavrin запущено лише для читання, тому налаштування учня не зберігаються.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>Немає файлу учня, поруч із яким можна зберегти налаштування.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Налаштування має значення, якого файл не може зберегти.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Легкий: 1–5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Середній: 1–10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Важкий: 1–20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Майстер: 1–100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>Немає прикладів для повторення: ще немає жодної відповіді. Спочатку потренуй якусь таблицю.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Сьогодні немає прикладів для повторення.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Повторити приклади на сьогодні</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>Повторення прикладів на сьогодні</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>Tavrin запущено лише для читання, тому жоден файл учня не буде видалено.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>Не вдалося видалити файл:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin запущено для вчителя, тому жоден учень не може увійти: відповіді не зберігалися б.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin запущено лише для читання, тому жоден учень не може увійти: відповіді не зберігалися б.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вхід</translation>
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
        <translation>Використання: tavrin [--pupil-folder ПАПКА] [--read-only] [--teacher]
Вправи з таблиці множення і таблиці ділення.

  --pupil-folder ПАПКА   зберігає файли учнів у папці ПАПКА, яка має існувати;
                         без цього параметра — у папці, де лежить файл програми
  --read-only            показує файли учнів, і ніхто не входить; нічого не
                         записується
  --teacher              запуск для вчителя: ніхто не входить, файл учня ніколи
                         не записується; огляд класу, друк і приклади класу
                         працюють для кожного учня
  --help                 показує цей текст і завершує роботу

Папка учнів, спільна для кількох облікових записів, має бути доступна для запису
своїй групі, з бітом set-group-ID (chmod 2775), але не кожному обліковому
запису. Папка, яку цей обліковий запис може читати, але не може в неї
записувати, відкривається лише для читання. Якщо папку не можна використати,
програма завершується з кодом виходу 2, і Tavrin пояснює чому.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>налаштування папки учнів порожнє; вкажіть папку або вилучіть налаштування, щоб використовувати власну папку цього облікового запису.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>папка учнів «%1» — не абсолютний шлях.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>папки учнів %1 не існує. Папку класу створює школа, як root, наприклад: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>папка учнів %1 недоступна для облікового запису %2: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>папка учнів %1 не є папкою.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>у папку учнів %1 може записувати будь-який обліковий запис, тож будь-який обліковий запис міг би підмінити файл учня. Виправте це як root: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>у папку учнів %1 може записувати її група, але папка не має біта set-group-ID, тож у файл учня, створений одним обліковим записом, не могли б записувати інші. Виправте це як root: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>обліковий запис %2 не може читати папку учнів %1. Щоб дати цьому обліковому запису доступ, як root: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>Обліковий запис %2 не може записувати в папку учнів %1, тому Tavrin запускається лише для читання: вікна меню «Навчання» і список користувачів показують файли учнів, і нічого не записується. Щоб обліковий запис міг туди записувати, як root: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 належить обліковому запису %2, а не root і не власникові програми</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>у %1 може записувати будь-який обліковий запис</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>у %1 може записувати група %2</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 не є звичайним файлом</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 не є папкою</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, тому файл не завантажується</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>це символьне посилання облікового запису %1, а посилання іншого облікового запису не використовується</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder потребує папки.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>Tavrin не може запуститися: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>він має інші імена (жорсткі посилання), а в такий файл нічого не записується</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>інша програма тримала його заблокованим 2 секунди, тож у ньому нічого не збережено; спробуйте ще раз</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>у рядку «order» мають бути числа від 1 до 20, кожне один раз</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>«today-length» має бути 3, 5 або 10 хвилин чи від 10 до 200 відповідей</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>«today-new-facts» має бути числом від 0 до 8</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>«today-at-sign-in» має бути «yes» або «no»</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>у рядку «order» мають бути лише таблиці класу</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>Сьогоднішня вправа</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1, тож інший обліковий запис міг би змінити код, який виконує Tavrin. Виправте це як root: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Скинути рахунок</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Перевір</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Наступне питання</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Правильно. %1 дорівнює %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Неправильно. %1 дорівнює %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Показати вибраного</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Видалити вибраного</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Закрити список</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>Не вдалося завантажити бібліотеку елементів керування Rimbo (librimbo.so), тому Tavrin не може запуститися.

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
        <translation>Приклади класу</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>Приклади, над якими працює клас. «Повторити приклади на сьогодні» обмежується ними, а сітка прогресу їх обводить; якщо нічого не вибрано, враховується кожен приклад. Цей вибір читає кожен обліковий запис, що користується цією папкою класу.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблиці</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>Таблиця множення на %1</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>Разом із прикладами на &amp;ділення</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>&amp;Множник до:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Множник до</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Усі приклади</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>Скасувати вибір, щоб враховувався кожен приклад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>Виберіть хоча б одну таблицю або «Усі приклади».</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Не вдалося зберегти приклади класу в %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Не вдалося видалити файл прикладів класу %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Відповіді
(7 днів)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Хвилини
(7 днів)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Правильно
(7 днів)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>Засвоєно
з 144</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>Засвоєно
з усіх</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>Повторити
сьогодні</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Остання
вправа</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Остання
помилка</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Остання
перевірка</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>Найчастіші помилки</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Огляд класу</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Учні</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Enter відкриває сітку прогресу учня</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Клацніть заголовок стовпця, щоб сортувати за ним</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Сортувати з&amp;а:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортувати за</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>За спа&amp;данням</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Читання...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>Читання журналів відповідей</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>Сітка &amp;прогресу...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Сітка прогресу</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Тижні...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Тижні</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>&amp;Налаштування учня...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Налаштування учня</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>Приклади &amp;класу...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Приклади класу</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>Експорт C&amp;SV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Експорт CSV</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>Експорт огляду класу</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>не вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 нечитабельний рядок</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>нечитабельних рядків: %1</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>ще немає відповідей</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>Журнал відповідей учня %1 містить рядки, у яких не записано жодної відповіді.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 учень</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>Учнів: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 з %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>жодної помилки</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>одна помилка</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>помилок: %1</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1% правильно</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>без відповіді</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>помилка минулого разу</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>правильно, але повільно</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>засвоєно</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>закріплено</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 відповідь</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>відповідей: %1</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>ще немає правильної відповіді</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>медіана %1 с</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>наступне повторення %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Перший множник %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Ділене %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Другий множник %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Дільник %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Другий множник</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Дільник</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, приклад класу</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Файл довідки %1 не знайдено.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Не вдалося відкрити файл довідки %1.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Довідка Tavrin</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Сторінка довідки</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст довідки</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Прокрутити сторінку вгору і вниз</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Прокрутити сторінку ліворуч і праворуч</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>Попередня сторінка (Alt+Стрілка ліворуч)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперед</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>Наступна сторінка (Alt+Стрілка праворуч)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>Зміст довідки</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Посилання: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Навчання</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>&amp;Робота над помилками</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>&amp;Повторити приклади на сьогодні</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>Перевірка на &amp;час...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;Сітка прогресу...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>&amp;Огляд класу...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>Приклади &amp;класу...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>&amp;Налаштування учня...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Друк...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>Налаштування належать учневі: їх можна змінити, коли учень увійде.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Налаштування учня</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

Потренувати зараз найповільніші приклади або ті, у яких найчастіше помиляються (%2)?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>Не вдалося завантажити частину Tavrin (%1), тому це вікно не може відкритися.

%2</translation>
    </message>
</context>
<context>
    <name>ui::PrintDialog</name>
    <message>
        <source>%1 page</source>
        <translation>%1 стор.</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 стор.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Що друкувати</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Аркуш зі списку помилок, з відповідями</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>Сітка прогресу</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Таблиця множення</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Таблиця ділення</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Сітка засвоєння</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Увесь клас</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Папір</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Shu&amp;ffle the questions</source>
        <translation>Пере&amp;мішати питання</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Перемішати питання</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>Не більше, питань</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>Питання, у яких кожен учень помилявся найчастіше; 0 друкує всі.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Усі питання</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> пит.</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Лише таблиці</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>Таблиці від 1 до 20, наприклад 2-5, 7, 10. Якщо поле порожнє, друкуються питання всіх таблиць.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Усі або, наприклад, 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>&amp;Відповіді на окремому аркуші</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Відповіді на окремому аркуші</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>Дво&amp;бічний друк</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Двобічний друк</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>За потреби залишається порожня сторінка, щоб відповіді й кожен учень починалися з нового аркуша.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>За один раз друкується не більше %1 стор.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>Стан</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;Що:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Учень:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Таблиця:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Рівень:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Папір:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>&amp;Не більше:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>&amp;Лише таблиці:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Зб&amp;ерегти як PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Друкувати...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Лише таблиці: впишіть таблиці від 1 до 20 для друку, наприклад 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>У списку помилок немає питань для друку.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>Пропущено %1 учня: нема чого друкувати.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>Пропущено учнів: %1 — нема чого друкувати.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>Скасовано: нічого не надруковано й не збережено.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>Це зайняло б %1 стор.; за один раз друкується не більше %2 стор. Надрукуйте менше питань («Не більше», «Лише таблиці») або для меншої кількості учнів.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>Не надруковано: %1 — це більше, ніж %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>Для жодного учня класу нема чого друкувати.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Нема чого друкувати.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>Підготовка сторінок...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Не вдалося записати файл: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>Збережено %1 (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>Читання файлів...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Друк...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>Скасовано: нічого не надруковано.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>Надруковано %1</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Нічого не вдалося надрукувати.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Список помилок: %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Ім’я: ____________________    Дата: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Список помилок: %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Засвоєння множення: %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Засвоєння ділення: %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Приклади на множення: %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Приклади на ділення: %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Перший множник по вертикалі, другий по горизонталі; кожна клітинка показує, наскільки добре засвоєно приклад. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Ділене по вертикалі, дільник по горизонталі; кожна клітинка показує, наскільки добре засвоєно приклад. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Перший множник по вертикалі, другий по горизонталі; кожна клітинка показує, як часто в прикладі помилялися. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Ділене по вертикалі, дільник по горизонталі; кожна клітинка показує, як часто в прикладі помилялися. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Усього помилкових питань: %1.  Понад 20 (рівень «Майстер»): %2.  Нечитабельних рядків: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>У цій сітці: без відповіді %1; помилка минулого разу %2; правильно, але повільно %3; засвоєно %4; закріплено %5.  Усього відповідей: %6.  Нечитабельних рядків: %7.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressGrid</name>
    <message>
        <source>Key:</source>
        <extracomment>Before the colours of a grid and what each stands for.</extracomment>
        <translation>Легенда:</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>A colour of the key as a screen reader names it: %1 is what the colour stands for.</extracomment>
        <translation>Легенда: %1</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Сітка прогресу</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Учень:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Вигляд:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Missed: how often each fact was missed. Fluency: how well each fact is known.</source>
        <translation>Помилки: як часто помилялися в кожному прикладі. Засвоєння: наскільки добре засвоєно кожен приклад.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Засвоєння</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Сітки</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Множення: перший множник по вертикалі, другий по горизонталі</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Ділення: ділене по вертикалі, дільник по горизонталі</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Множення</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Ділення</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Легенда: як часто помилялися</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Легенда: наскільки добре засвоєно</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Обведено: приклади, над якими працює клас.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Читання файлу</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Тижні...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Прогрес за тижнями</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Ще жоден учень не має файлу списку помилок.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Читання...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Помилкових питань: %1.  Понад 20 (рівень «Майстер»): множення %2, ділення %3.  Нечитабельних рядків: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Відповідей: %1.  Засвоєно %2; закріплено %3; правильно, але повільно %4; помилка минулого разу %5.  Нечитабельних рядків: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Налаштування учня</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Як Tavrin працює для: %1. Налаштування зберігаються в папці класу поруч зі списком помилок учня.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>Читати в&amp;голос</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Читати вголос</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Кожне питання й кожна оцінка відповіді промовляються вголос.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Розмір тексту</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Більший</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>Найбільший</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Висока контрастність</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Висока контрастність</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>Час на питання в перевірці</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Без обмеження</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Скільки часу дає Перевірка на час на кожне питання.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Час засвоєння</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Правильна відповідь у межах цього часу вважається знанням напам’ять у «Повторити приклади на сьогодні» і в сітці прогресу.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>&amp;Розмір тексту:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>&amp;Час на питання в перевірці:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>Час за&amp;своєння:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>Не вдалося використати файл налаштувань %1 (%2), тому показано звичайні налаштування. «Зберегти» запише їх наново.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Не вдалося зберегти налаштування:
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>Мова комп’ютера</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Мова:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>Читання вголос на цьому комп&apos;ютері мовчить: немає рушія мовлення або звуку, який можна використати.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Вибери число</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Вибери таблицю для показу   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Вибери число </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>Читання списку помилок...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Робота над помилками</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>Читання списку помилок</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Приготуйся...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>Твоя &amp;відповідь:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Твоя відповідь</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Залишилося часу</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Твій результат</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Твої відповіді</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Час</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>Потренуй &amp;помилки</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Питання %1 з %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Без обмеження часу</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Залишилося %1 с</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>Твій результат: %1 з %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>немає відповіді</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>неправильно</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Перевірка на час</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>Зупинити перевірку? Її не буде оцінено.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Питання %1 з %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Залишилося секунд: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 дорівнює %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Неправильно: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Немає відповіді: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Прогрес за тижнями</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Ще не записано жодної відповіді.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Тиждень від</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Правильні</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>Частка правильних</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Засвоєні приклади</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Медіанний час відповіді</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>Останні тижні: %1 з %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d.MM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Тиждень від (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Тиждень від (%1–%2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Відповіді, приклади</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Частка правильних (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Прогрес за тижнями: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Надруковано %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>Тижні від %1 до %2, з понеділка до неділі; надруковано %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (продовження)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Учень: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Діаграма відповідей, частки правильних і засвоєних прикладів за тижнями</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>Таблиця тижнів містить ті самі дані.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Тижні</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примітки</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Читання...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Друк...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Зб&amp;ерегти як PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>Експорт C&amp;SV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Експорт CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>немає відповідей</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>немає перевірки</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Приклад засвоєно, коли дві його останні відповіді були правильні, кожна в межах %1.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>Від останнього ущільнення журналу не записано жодної відповіді.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>Відповіді, записані до останнього ущільнення журналу, враховуються в засвоєних прикладах, але не у відповідях жодного тижня.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Нечитабельних рядків: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>Не вдалося прочитати журнал відповідей до кінця.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Не вдалося прочитати журнал відповідей:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>Не вдалося зберегти файл PDF:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>не вдалося намалювати сторінки</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>Збережено %1 (1 сторінка).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>Збережено %1 (%2 стор.).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>Не вдалося зберегти файл CSV:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>Експортовано %1 (1 тиждень).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>Експортовано %1 (тижнів: %2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Нічого не вдалося надрукувати.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Надруковано 1 сторінку.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Надруковано %1 стор.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Введи своє ім’я</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> Не більше 8 літер </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Введи ім’я. Якщо є кілька учнів з однаковим ім’ям, додай ще першу літеру прізвища.. Приклад: DanaK... Не більше 8 літер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>Треба ввести ім’я, спробуй ще раз!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вхід</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>Vantro – демо-програма для вправ із таблиці  (вчитель: ніхто не тренується)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Vantro – демо-програма для вправ із таблиці  (лише читання: ніхто не тренується)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Vantro – демо-програма для вправ із таблиці, а  *%1*  тренується</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> Список помилок порожній...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Немає даних</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>Правильна відповідь: %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Режим вправ</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Вірні:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Хибні:</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Клацни, щоб побачити помилки  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Успіх:</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Вибери рівень складності</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Вибери таблицю &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Введи число</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Вірна відповідь</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>&amp;Список помилок</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Вийти з програми</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Вправи</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>&amp;Таблиця множення</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Випадкове множення</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>Таблиця &amp;ділення</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Випадкове ділення</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Перегляд</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Користувачі</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>&amp;Новий користувач</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>&amp;Список користувачів</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильні відповіді</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неправильні відповіді</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток правильних</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Таблиці</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Вправи з множення</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Вправи з ділення</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Малюнок</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Перший множник</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Другий множник</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Риска</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Твоя відповідь</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Правильна відповідь</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Клавіша наступного питання</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Дужка</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Дільник</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Ділене</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>Вправи з таблиць</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
</context>
<context>
    <name>ui::frmMissed</name>
    <message>
        <source>All Missed Questions</source>
        <translation>Увесь список помилок</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Вибери ім’я: показати/видалити </translation>
    </message>
</context>
</TS>
