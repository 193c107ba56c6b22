<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Percent</name>
    <message>
        <source>%1%</source>
        <extracomment>How a percent is written in this language: %1 is the number (&quot;85,00&quot;), e.g. &quot;%1 %&quot; with a no-break space, or &quot;%%1&quot; where the sign comes first.</extracomment>
        <translation>%1٪</translation>
    </message>
</context>
<context>
    <name>ProgressGrid</name>
    <message>
        <source>Never missed</source>
        <translation>بلا أي خطأ</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>خطأ مرة واحدة</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>من 2 إلى 3 مرات</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>من 4 إلى 6 مرات</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 مرات أو أكثر</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>بلا إجابة بعد</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>خطأ في المرة الأخيرة</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>صحيحة لكن بطيئة</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>متقنة</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>راسخة (الصندوق 4 أو 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 ضرب %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 قسمة %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 والباقي %2</translation>
    </message>
</context>
<context>
    <name>RemainderLetter</name>
    <message>
        <source>r</source>
        <extracomment>The letter pupils of this language write between a division&apos;s quotient and its remainder: the first letter of the word for &quot;remainder&quot; (&quot;R&quot; for Rest, &quot;k&quot; for kalan). Answers are accepted with it and with &quot;r&quot;.</extracomment>
        <translation>ب</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>تعذّر استخدام ملف حقائق الصف %1 (%2)، لذلك يشمل التدريب كل الحقائق.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>لا توجد حقائق مستحقة للمراجعة اليوم. موعد المراجعة التالية: %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>الإعداد %1 مذكور مرة ثانية</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>لا يصلح %2 قيمةً للإعداد %1</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>لا يوجد فاصل جدولة (Tab) بين الإعداد وقيمته في %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>ليس %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>أطول من %1 بايت</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>الملف أطول من %1 بايت</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>جدول ضرب %1 </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>جدول قسمة %1 </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>تعذّرت كتابة هذه الإجابة في سجل الإجابات:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>هذا ليس ملف حقائق الصف</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>يجب أن تكون قيم tables أعدادًا من 1 إلى 20، كل منها مرة واحدة</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>يجب أن تكون قيمة division هي yes أو no</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>يجب أن تكون قيمة up-to هي 10 أو 12 أو 20</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>إعداد غير معروف</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>يجب أن تكون الأسطر tables و division و up-to موجودة كلها</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>الملف أطول من أن يكون ملف حقائق الصف</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>تعذّرت قراءة الملف حتى نهايته</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>تعذّرت قراءة سجل الإجابات:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>لم يُضغط سجل الإجابات:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>إنه ملك لحساب آخر ولا يستطيع هذا الحساب الكتابة فيه</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>تعذّر إنشاء ملف الأخطاء:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>تعذّرت كتابة هذه الإجابة الخاطئة في ملف الأخطاء:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>تعذّرت قراءة ملف الأخطاء:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>لم يُقلَّص ملف الأخطاء إلى النصف:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>أُجيب عن كل خطأ إجابةً صحيحة ثلاث مرات متتالية.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>لا توجد أخطاء للتدرب عليها.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>التدرب على الأخطاء</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>تدرّب على الأخطاء</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>بدأ Tavrin في وضع القراءة فقط، لذلك لا تُحفظ إعدادات أي تلميذ.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>لا يوجد ملف تلميذ لحفظ الإعدادات بجانبه.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>أحد الإعدادات له قيمة لا يستطيع الملف حفظها.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>سهل : 1 إلى 5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>متوسط : 1 إلى 10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>صعب : 1 إلى 20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>خبير : 1 إلى 100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>إجابة صحيحة</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>إجابة خاطئة</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>لا توجد حقائق مستحقة للمراجعة: لم تُجب عن أي منها بعد. تدرّب على جدول أولًا.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>لا توجد حقائق مستحقة للمراجعة اليوم.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>مراجعة الحقائق المستحقة</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>مراجعة الحقائق المستحقة</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>بدأ Tavrin في وضع القراءة فقط، لذلك لا يُحذف ملف أي تلميذ.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>تعذّر حذف الملف:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>بدأ Tavrin للمعلم، لذلك لا يستطيع أي تلميذ تسجيل الدخول: لا يمكن الاحتفاظ بأي إجابة.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>بدأ Tavrin في وضع القراءة فقط، لذلك لا يستطيع أي تلميذ تسجيل الدخول: لا يمكن الاحتفاظ بأي إجابة.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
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
        <translation>الاستخدام: tavrin [--pupil-folder FOLDER] [--read-only] [--teacher]
التدرب على جداول الضرب وجداول القسمة.

  --pupil-folder FOLDER  يحفظ ملفات التلاميذ في المجلد FOLDER، ويجب أن يكون
                         موجودًا؛ ومن دونه في المجلد الذي يحوي ملف البرنامج
  --read-only            يعرض ملفات التلاميذ دون تسجيل دخول أحد؛ ولا يُكتب شيء
  --teacher              تشغيل المعلم: لا يسجل أحد الدخول، ولا يُكتب ملف أي
                         تلميذ أبدًا؛ وتعمل النظرة العامة على الصف والطباعة
                         وحقائق الصف لكل تلميذ
  --help                 يعرض هذا النص وينتهي

يجب أن يكون مجلد التلاميذ الذي تتشاركه عدة حسابات قابلًا للكتابة لمجموعته مع بت
set-group-ID (chmod 2775)، وألا يكون قابلًا للكتابة لكل حساب. المجلد الذي يستطيع
هذا الحساب قراءته دون الكتابة فيه يُفتح في وضع القراءة فقط. والمجلد الذي لا يمكن
استخدامه ينهي البرنامج برمز الخروج 2، ويذكر Tavrin السبب.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>إعداد مجلد التلاميذ فارغ؛ حدّد مجلدًا، أو احذف الإعداد لاستخدام المجلد الخاص بهذا الحساب.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>مجلد التلاميذ «%1» ليس مسارًا مطلقًا.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>مجلد التلاميذ %1 غير موجود. تُنشئ المدرسة مجلد الصف بصلاحيات root، مثلًا: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>لا يستطيع الحساب %2 الوصول إلى مجلد التلاميذ %1: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>مجلد التلاميذ %1 ليس مجلدًا.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>مجلد التلاميذ %1 قابل للكتابة لكل حساب، لذلك يستطيع أي حساب أن يستبدل ملف تلميذ. أصلِح ذلك بصلاحيات root: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>مجلد التلاميذ %1 قابل للكتابة لمجموعته لكن دون بت set-group-ID، لذلك لا تستطيع الحسابات الأخرى الكتابة في ملف تلميذ أنشأه حساب واحد. أصلِح ذلك بصلاحيات root: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>لا يستطيع الحساب %2 قراءة مجلد التلاميذ %1. للسماح للحساب بالدخول إليه، بصلاحيات root: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>لا يستطيع الحساب %2 الكتابة في مجلد التلاميذ %1، لذلك يبدأ Tavrin في وضع القراءة فقط: تعرض نوافذ قائمة «تعلّم» ونافذة المستخدمين ملفات التلاميذ، ولا يُكتب شيء. للسماح للحساب بالكتابة فيه، بصلاحيات root: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 ملك للحساب %2، وليس لـ root ولا لمالك البرنامج</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 قابل للكتابة لكل حساب</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>%1 قابل للكتابة للمجموعة %2</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1، لذلك لا يُحمَّل الملف</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>إنه رابط رمزي للحساب %1، ولا يُتَّبع رابط حساب آخر</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>يحتاج --pupil-folder إلى مجلد.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>لا يمكن تشغيل Tavrin: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>له أسماء أخرى (روابط صلبة)، ولا يُكتب في ملف كهذا</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>أبقاه برنامج آخر مقفلًا لمدة ثانيتين، فلم يُحفظ فيه شيء؛ حاول مرة أخرى</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>يجب أن تكون قيم order أعدادًا من 1 إلى 20، كل منها مرة واحدة</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>يجب أن تكون قيمة today-length هي 3 أو 5 أو 10 دقائق، أو من 10 إلى 200 إجابة</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>يجب أن تكون قيمة today-new-facts عددًا من 0 إلى 8</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>يجب أن تكون قيمة today-at-sign-in هي yes أو no</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>يجب ألا تذكر order إلا جداول الصف</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>تدريب اليوم</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1، لذلك يستطيع حساب آخر أن يغيّر الشيفرة التي يشغّلها Tavrin. أصلِح ذلك بصلاحيات root: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>مسح النتائج</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>فحص الإجابة</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>السؤال التالي</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>صحيح. %1 يساوي %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>خطأ. %1 يساوي %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;تم</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>عرض المستخدم المحدد</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>حذف المستخدم المحدد</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>إغلاق القائمة</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>تعذّر تحميل مكتبة عناصر التحكم Rimbo (librimbo.so)، لذلك لا يمكن تشغيل Tavrin.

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
        <translation>حقائق الصف</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>الحقائق التي يعمل عليها الصف. تلتزم بها «مراجعة الحقائق المستحقة» وتحيطها شبكة التقدم بإطار؛ وإذا لم يُختر شيء تُحتسب كل الحقائق. كل حساب يستخدم مجلد الصف هذا يقرأ هذا الاختيار.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>الجداول</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>جدول %1</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>مع حقائق ال&amp;قسمة</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>ح&amp;تى:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>حتى</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;كل الحقائق</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>إزالة الاختيار لتُحتسب كل الحقائق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>اختر جدولًا واحدًا على الأقل، أو «كل الحقائق».</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>تعذّر حفظ حقائق الصف في %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>تعذّرت إزالة ملف حقائق الصف %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>الإجابات
(7 أيام)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>الدقائق
(7 أيام)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>نسبة الصحيح
(7 أيام)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>متقنة
من 144</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>متقنة
من الكل</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>مستحقة
اليوم</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>آخر
تدريب</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>آخر
خطأ</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>آخر
اختبار</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>الأكثر خطأً</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>نظرة عامة على الصف</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>التلاميذ</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>مفتاح Enter يفتح شبكة تقدم التلميذ</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>انقر عنوان عمود للفرز حسبه</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;فرز حسب:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>فرز حسب</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>ت&amp;نازلي</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>جارٍ القراءة...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>قراءة سجلات الإجابات</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;شبكة التقدم...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>شبكة التقدم</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>الأ&amp;سابيع...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>الأسابيع</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>إ&amp;عدادات التلميذ...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>إعدادات التلميذ</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;حقائق الصف...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>حقائق الصف</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>&amp;تصدير CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>تصدير النظرة العامة على الصف</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>تعذّرت القراءة: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>سطر واحد غير مقروء</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>أسطر غير مقروءة: %1</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>لا إجابات بعد</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>يحتوي سجل إجابات التلميذ %1 على أسطر لا تسجّل أي إجابة.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>تلميذ واحد</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>عدد التلاميذ: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>بلا أي خطأ</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>خطأ مرة واحدة</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>عدد مرات الخطأ: %1</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1% صحيحة</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>بلا إجابة بعد</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>خطأ في المرة الأخيرة</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>صحيحة لكن بطيئة</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>متقنة</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>راسخة</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>إجابة واحدة</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>عدد الإجابات: %1</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>لا إجابة صحيحة بعد</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>الوسيط %1 ث</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>المراجعة التالية %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>العامل الأول %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>المقسوم %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>العامل الثاني %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>المقسوم عليه %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>العامل الثاني</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>المقسوم عليه</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>، من حقائق الصف</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>لم يُعثر على ملف المساعدة %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>تعذّر فتح ملف المساعدة %1.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>مساعدة Tavrin</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>صفحة المساعدة</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>نص المساعدة</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>تمرير الصفحة لأعلى ولأسفل</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>تمرير الصفحة يمينًا ويسارًا</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>الصفحة السابقة (Alt+Left)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;تقدّم</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>الصفحة التالية (Alt+Right)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>ال&amp;محتويات</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>محتويات المساعدة</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>رابط: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;تعلّم</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>تدرّب على الأ&amp;خطاء</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>م&amp;راجعة الحقائق المستحقة</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>اختبار &amp;موقوت...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;شبكة التقدم...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>&amp;نظرة عامة على الصف...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;حقائق الصف...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>إ&amp;عدادات التلميذ...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>الإعدادات خاصة بكل تلميذ: يمكن تغييرها بعد أن يسجّل التلميذ دخوله.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>إعدادات التلميذ</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

هل تتدرّب الآن على %2 من الحقائق الأبطأ أو الأكثر خطأً؟</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>تعذّر تحميل جزء من Tavrin ‏(%1)، لذلك لا يمكن فتح هذه النافذة.

%2</translation>
    </message>
</context>
<context>
    <name>ui::PrintDialog</name>
    <message>
        <source>%1 page</source>
        <translation>%1 صفحة</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 صفحة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>المحتوى المطلوب طباعته</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>ورقة عمل الأخطاء، مع الإجابات</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>شبكة التقدم</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>جدول الضرب</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>جدول القسمة</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>شبكة الإتقان</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>الصف كله</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>الورق</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Shu&amp;ffle the questions</source>
        <translation>&amp;خلط الأسئلة</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>خلط الأسئلة</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>الحد الأقصى للأسئلة</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>الأسئلة الأكثر خطأً لكل تلميذ؛ القيمة 0 تطبع الكل.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>كل الأسئلة</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> سؤال</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>جداول معيّنة فقط</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>الجداول من 1 إلى 20، مثل 2-5, 7, 10. إذا تُرك الحقل فارغًا تُطبع أسئلة كل الجداول.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>الكل، أو مثل 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>الإجابات في ورقة من&amp;فصلة</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>الإجابات في ورقة منفصلة</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>طباعة على الوج&amp;هين</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>طباعة على الوجهين</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>تُترك صفحة فارغة عند الحاجة، لتبدأ الإجابات وكل تلميذ في ورقة جديدة.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>الحد الأقصى للطباعة دفعة واحدة: %1 صفحة.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>ال&amp;محتوى:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>ال&amp;تلميذ:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>ال&amp;جدول:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>الم&amp;ستوى:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>الو&amp;رق:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>ال&amp;حد الأقصى:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>جداول معيّ&amp;نة فقط:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>حفظ ب&amp;صيغة PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>جداول معيّنة فقط: اكتب الجداول المطلوب طباعتها من 1 إلى 20، مثل 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>لا توجد أخطاء لطباعتها.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>جارٍ الإلغاء...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>تم تخطي %1 تلميذ: لا يوجد ما يُطبع له.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>عدد التلاميذ الذين تم تخطيهم: %1، إذ لا يوجد ما يُطبع لهم.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>أُلغيت العملية: لم يُطبع أو يُحفظ شيء.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>يتطلب هذا %1 صفحة، والحد الأقصى للطباعة دفعة واحدة %2 صفحة. اطبع أسئلة أقل (الحد الأقصى، جداول معيّنة فقط) أو لعدد أقل من التلاميذ.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>لم تتم الطباعة: %1 تتجاوز الحد الأقصى %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>لا يوجد ما يُطبع لأي تلميذ في الصف.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>لا يوجد ما يُطبع.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>جارٍ تجهيز الصفحات...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>تعذّرت كتابة الملف: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>تم حفظ %1 (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>جارٍ قراءة الملفات...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>جارٍ الطباعة...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>أُلغيت العملية: لم يُطبع شيء.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>تمت طباعة %1.</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>تعذّرت طباعة أي شيء.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>أخطاء %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>الاسم: ____________________    التاريخ: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>أخطاء %1، %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>إتقان الضرب لدى %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>إتقان القسمة لدى %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>حقائق الضرب لدى %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>حقائق القسمة لدى %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>العامل الأول عموديًا والعامل الثاني أفقيًا؛ يبيّن كل مربع مدى إتقان الحقيقة. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>المقسوم عموديًا والمقسوم عليه أفقيًا؛ يبيّن كل مربع مدى إتقان الحقيقة. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>العامل الأول عموديًا والعامل الثاني أفقيًا؛ يبيّن كل مربع عدد مرات الخطأ في الحقيقة. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>المقسوم عموديًا والمقسوم عليه أفقيًا؛ يبيّن كل مربع عدد مرات الخطأ في الحقيقة. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>مجموع الأخطاء: %1.  ما بعد 20 (مستوى الخبير): %2.  أسطر غير مقروءة: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>في هذه الشبكة: بلا إجابة بعد %1، خطأ في المرة الأخيرة %2، صحيحة لكن بطيئة %3، متقنة %4، راسخة %5.  مجموع الإجابات: %6.  أسطر غير مقروءة: %7.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressGrid</name>
    <message>
        <source>Key:</source>
        <extracomment>Before the colours of a grid and what each stands for.</extracomment>
        <translation>الدليل:</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>A colour of the key as a screen reader names it: %1 is what the colour stands for.</extracomment>
        <translation>الدليل: %1</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>شبكة التقدم</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>ال&amp;تلميذ:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>ال&amp;عرض:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Missed: how often each fact was missed. Fluency: how well each fact is known.</source>
        <translation>الأخطاء: عدد مرات الخطأ في كل حقيقة. الإتقان: مدى إتقان كل حقيقة.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>الأخطاء</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>الإتقان</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>الشبكات</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>حقائق الضرب: العامل الأول عموديًا والعامل الثاني أفقيًا</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>حقائق القسمة: المقسوم عموديًا والمقسوم عليه أفقيًا</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>ال&amp;ضرب</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>ال&amp;قسمة</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>الدليل: عدد مرات الخطأ</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>الدليل: مدى الإتقان</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>المحاط بإطار: الحقائق التي يعمل عليها الصف.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>قراءة الملف</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>الأ&amp;سابيع...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>التقدم عبر الأسابيع</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>لا يوجد لدى أي تلميذ ملف أخطاء بعد.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>جارٍ القراءة...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>الأخطاء: %1.  ما بعد 20 (مستوى الخبير): ضرب %2، قسمة %3.  أسطر غير مقروءة: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>الإجابات: %1.  متقنة %2، راسخة %3، صحيحة لكن بطيئة %4، خطأ في المرة الأخيرة %5.  أسطر غير مقروءة: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>إعدادات التلميذ</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>طريقة عمل Tavrin مع %1. تُحفظ الإعدادات في مجلد الصف بجانب أخطاء التلميذ.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>القراءة بصوت &amp;عالٍ</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>القراءة بصوت عالٍ</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>يُنطق كل سؤال وكل حكم على الإجابة.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>أكبر</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>الأكبر</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>عادي</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>تبا&amp;ين عالٍ</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>تباين عالٍ</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>وقت الاختبار لكل سؤال</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 ثوانٍ</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>المدة التي يمنحها الاختبار الموقوت لكل سؤال.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>وقت الإتقان</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>الإجابة الصحيحة خلال هذا الوقت تُعدّ محفوظة عن ظهر قلب، في «مراجعة الحقائق المستحقة» وشبكة التقدم.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>مشكلة</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>حجم ال&amp;نص:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>&amp;وقت الاختبار لكل سؤال:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>وقت الإ&amp;تقان:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>تعذّر استخدام ملف الإعدادات %1 (%2)، لذلك تُعرض الإعدادات المعتادة. زر «حفظ» يكتبها من جديد.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>تعذّر حفظ الإعدادات:
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>لغة الحاسوب</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>ال&amp;لغة:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>القراءة بصوت عالٍ صامتة على هذا الحاسوب: ليس فيه محرك كلام أو صوت يمكن استخدامه.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>اختر رقمًا</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> اختر الجدول الذي تريد عرضه   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;تم</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>اختر رقمًا </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>جارٍ قراءة الأخطاء...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>تدرّب على الأخطاء</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>قراءة الأخطاء</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>استعد...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>إ&amp;جابتك:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>إجابتك</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>نتيجتك</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>إجاباتك</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>تدرّب على الأ&amp;خطاء</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>السؤال %1 من %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>بلا حد زمني</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>بقي %1 ث</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>نتيجتك: %1 من %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>بلا إجابة</translation>
    </message>
    <message>
        <source>right</source>
        <translation>صح</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>الاختبار الموقوت</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>هل تريد إيقاف الاختبار؟ لن تُحسب نتيجته.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>السؤال %1 من %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>الثواني المتبقية: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 يساوي %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>خطأ: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>بلا إجابة: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>التقدم عبر الأسابيع</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>لم تُسجَّل أي إجابات بعد.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>بداية الأسبوع</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>الصحيحة</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>نسبة الصحيحة</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>الحقائق المتقنة</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>الوقت الوسيط للإجابة</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>الاختبار الموقوت</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>الأسابيع الأحدث: %1 من %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>بداية الأسبوع (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>بداية الأسبوع (%1 إلى %2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>الإجابات، الحقائق المتقنة</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>نسبة الصحيحة (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>التقدم عبر الأسابيع لدى %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>طُبع في %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>الأسابيع من %1 إلى %2، من الاثنين إلى الأحد؛ طُبع في %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (تابع)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>التلميذ: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>مخطط الإجابات ونسبة الصحيحة والحقائق المتقنة حسب الأسبوع</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>يحتوي جدول الأسابيع على الأرقام نفسها.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>الأسابيع</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>جارٍ القراءة...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>حفظ ب&amp;صيغة PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>&amp;تصدير CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>لا إجابات</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>لا اختبار</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>تُعدّ الحقيقة متقنة عندما تكون آخر إجابتين عنها صحيحتين، كلٌّ منهما خلال %1.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>لم تُسجَّل أي إجابات منذ آخر ضغط للسجل.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>الإجابات السابقة لآخر ضغط للسجل تُحتسب ضمن الحقائق المتقنة، لكنها لا تُحتسب ضمن إجابات أي أسبوع.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>أسطر غير مقروءة: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>تعذّرت قراءة سجل الإجابات حتى نهايته.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>تعذّرت قراءة سجل الإجابات:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>تعذّر حفظ ملف PDF:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>تعذّر رسم الصفحات</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>تم حفظ %1 (صفحة واحدة).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>تم حفظ %1 (عدد الصفحات: %2).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>تعذّر حفظ ملف CSV:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>تم تصدير %1 (أسبوع واحد).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>تم تصدير %1 (عدد الأسابيع: %2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>تعذّرت طباعة أي شيء.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>تمت طباعة صفحة واحدة.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>عدد الصفحات المطبوعة: %1.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>أدخل اسمك الأول</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>الاسم الأول:</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> 8 أحرف كحد أقصى </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>أدخل اسمك الأول. إذا كان هناك أكثر من تلميذ بالاسم نفسه فأضف الحرف الأول من اسم العائلة. مثال: DanaK... 8 أحرف كحد أقصى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>يجب إدخال الاسم الأول، حاول مجددًا!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>برنامج Vantro التجريبي للتدرب على الجداول  (المعلم: لا أحد يتدرب)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>برنامج Vantro التجريبي للتدرب على الجداول  (قراءة فقط: لا أحد يتدرب)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>برنامج Vantro التجريبي للتدرب على الجداول، ويتدرب الآن  *%1*</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> لا توجد أخطاء لعرضها...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>لا بيانات</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>الإجابة الصحيحة %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>وضع التدريب</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>صح:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> انقر لعرض الأخطاء  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>النسبة:</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>اختر مستوى الصعوبة</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>اختر الجدول &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>أدخل الإجابة</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>&amp;عرض الأخطاء</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;خروج من البرنامج</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>تد&amp;ريب</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>جداول ال&amp;ضرب</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>اختيار عشوائي للضرب</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>جداول ال&amp;قسمة</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>اختيار عشوائي للقسمة</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>المستخ&amp;دمون</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>تسجيل &amp;دخول مستخدم جديد</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>عرض المستخدمين ال&amp;حاليين</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصائيات</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>صح</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>الجداول</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>تدريب الضرب</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>تدريب القسمة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>العامل الأول</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>العامل الثاني</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>إجابتك</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>الحكم</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>مفتاح السؤال التالي</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>قوس القسمة</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>المقسوم عليه</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>المقسوم</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>التدرب على الجداول</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
</context>
<context>
    <name>ui::frmMissed</name>
    <message>
        <source>All Missed Questions</source>
        <translation>كل الأخطاء</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> اختر اسمًا للعرض/الحذف </translation>
    </message>
</context>
</TS>
