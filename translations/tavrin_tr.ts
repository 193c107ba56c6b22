<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Percent</name>
    <message>
        <source>%1%</source>
        <extracomment>How a percent is written in this language: %1 is the number (&quot;85,00&quot;), e.g. &quot;%1 %&quot; with a no-break space, or &quot;%%1&quot; where the sign comes first.</extracomment>
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>ProgressGrid</name>
    <message>
        <source>Never missed</source>
        <translation>Hiç yanlış yok</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Bir kez yanlış</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>2 ila 3 kez</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>4 ila 6 kez</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 kez veya daha fazla</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Hiç cevaplanmadı</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Son seferde yanlış</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Doğru ama yavaş</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Akıcı</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>Kalıcı (kutu 4 veya 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 çarpı %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 bölü %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 kalan %2</translation>
    </message>
</context>
<context>
    <name>RemainderLetter</name>
    <message>
        <source>r</source>
        <extracomment>The letter pupils of this language write between a division&apos;s quotient and its remainder: the first letter of the word for &quot;remainder&quot; (&quot;R&quot; for Rest, &quot;k&quot; for kalan). Answers are accepted with it and with &quot;r&quot;.</extracomment>
        <translation>k</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>line %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>Sınıfın işlem dosyası %1 kullanılamadı (%2), bu yüzden tüm işlemler çalışılıyor.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Bugün tekrar zamanı gelen işlem yok. Sıradaki işlemin zamanı: %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 ikinci kez verilmiş</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1, %2 olamaz</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>%1 içinde ayar ile değeri arasında sekme (Tab) yok</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>%1 değil</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>%1 bayttan uzun</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>dosya %1 bayttan uzun</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>%1 x Tablosu </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>%1 / Tablosu </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>Bu cevap, cevap kaydına yazılamadı:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>bu bir sınıf işlem dosyası değil</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>tables değerleri 1 ile 20 arasında, her biri bir kez verilen sayılar olmalı</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>division değeri yes veya no olmalı</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>up-to değeri 10, 12 veya 20 olmalı</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>bilinmeyen ayar</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>tables, division ve up-to satırlarının hepsi bulunmalı</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>dosya, sınıf işlem dosyası olamayacak kadar uzun</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>dosya sonuna kadar okunamadı</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Cevap kaydı okunamadı:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>Cevap kaydı sıkıştırılmadı:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>başka bir hesaba ait ve bu hesap ona yazamıyor</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>Yanlışlar dosyası oluşturulamadı:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>Bu yanlış cevap yanlışlar dosyasına yazılamadı:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>Yanlışlar dosyası okunamadı:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>Yanlışlar dosyası yarıya indirilmedi:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>Her yanlış soru üst üste üç kez doğru cevaplandı.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>Çalışılacak yanlış soru yok.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>Yanlışlar çalışılıyor</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Yanlışları Çalış</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>Tavrin salt okunur başlatıldı, bu yüzden hiçbir öğrencinin ayarları kaydedilmez.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>Ayarların yanına kaydedileceği bir öğrenci dosyası yok.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Bir ayarın değeri dosyaya yazılamıyor.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Kolay : 1-5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Orta : 1-10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Zor : 1-20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Usta : 1-100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Doğru Cevap</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Yanlış Cevap</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>Tekrar zamanı gelen işlem yok: henüz hiçbirini cevaplamadın. Önce bir tablo çalış.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Bugün tekrar zamanı gelen işlem yok.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Zamanı Gelen İşlemleri Tekrarla</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>Zamanı gelen işlemler tekrarlanıyor</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>Tavrin salt okunur başlatıldı, bu yüzden hiçbir öğrenci dosyası silinmez.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>Dosya silinemedi:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin öğretmen için başlatıldı, bu yüzden hiçbir öğrenci giriş yapamaz: hiçbir cevap saklanamaz.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin salt okunur başlatıldı, bu yüzden hiçbir öğrenci giriş yapamaz: hiçbir cevap saklanamaz.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Giriş</translation>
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
        <translation>Kullanım: tavrin [--pupil-folder KLASÖR] [--read-only] [--teacher]
Çarpım tabloları ve bölme tabloları alıştırması.

  --pupil-folder KLASÖR  öğrenci dosyalarını var olması gereken KLASÖR içinde
                         saklar; bu seçenek olmadan program dosyasının bulunduğu
                         klasörde
  --read-only            kimsenin girişini yapmadan öğrenci dosyalarını
                         gösterir; hiçbir şey yazılmaz
  --teacher              öğretmen için başlatma: kimsenin girişini yapmaz,
                         hiçbir öğrenci dosyasına yazmaz; sınıfa genel bakış,
                         yazdırma ve sınıfın işlemleri her öğrenci için çalışır
  --help                 bu metni gösterir ve çıkar

Birkaç hesabın paylaştığı bir öğrenci klasörü, set-group-ID biti ile grubu
tarafından yazılabilir olmalı (chmod 2775), ancak her hesap tarafından
yazılabilir olmamalıdır. Bu hesabın okuyabildiği ama yazamadığı bir klasör salt
okunur açılır. Kullanılamayan bir klasör programı 2 çıkış koduyla sonlandırır ve
Tavrin nedenini söyler.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>öğrenci klasörü ayarı boş; bir klasör belirtin ya da bu hesabın kendi klasörünü kullanmak için ayarı kaldırın.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>öğrenci klasörü “%1” mutlak bir yol değil.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>öğrenci klasörü %1 yok. Sınıf klasörünü okul root olarak oluşturur, örneğin: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>öğrenci klasörü %1, %2 hesabı için erişilebilir değil: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>öğrenci klasörü %1 bir klasör değil.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>öğrenci klasörü %1 her hesap tarafından yazılabilir, bu yüzden herhangi bir hesap bir öğrenci dosyasını başka bir dosyayla değiştirebilir. Bunu root olarak düzeltin: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>öğrenci klasörü %1 grubu tarafından yazılabilir ama set-group-ID biti yok, bu yüzden bir hesabın oluşturduğu öğrenci dosyasına diğer hesaplar yazamaz. Bunu root olarak düzeltin: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>öğrenci klasörü %1, %2 hesabı tarafından okunamıyor. Hesabın erişebilmesi için root olarak: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>Öğrenci klasörü %1, %2 hesabı tarafından yazılamıyor, bu yüzden Tavrin salt okunur başlıyor: Öğren menüsünün pencereleri ve kullanıcı listesi öğrenci dosyalarını gösterir ve hiçbir şey yazılmaz. Hesabın oraya yazabilmesi için root olarak: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1, root&apos;a ya da programın sahibine değil, %2 hesabına ait</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 her hesap tarafından yazılabilir</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>%1, %2 grubu tarafından yazılabilir</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 sıradan bir dosya değil</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 bir klasör değil</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, bu yüzden dosya yüklenmiyor</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>bu, %1 hesabının sembolik bağlantısı ve başka bir hesabın bağlantısı izlenmez</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder bir klasör gerektirir.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>Tavrin başlatılamıyor: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>başka adları da var (sabit bağlantılar) ve böyle bir dosyaya yazılmaz</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>başka bir program onu 2 saniye boyunca kilitli tuttu, bu yüzden içine hiçbir şey kaydedilmedi; yeniden deneyin</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>order değerleri 1 ile 20 arasında, her biri bir kez verilen sayılar olmalı</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>today-length değeri 3, 5 veya 10 dakika ya da 10 ile 200 arasında cevap olmalı</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>today-new-facts değeri 0 ile 8 arasında bir sayı olmalı</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>today-at-sign-in değeri yes veya no olmalı</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>order yalnızca sınıfın çarpım tablolarını içermeli</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>Bugünün Alıştırması</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1, bu yüzden başka bir hesap Tavrin&apos;in çalıştırdığı kodu değiştirebilir. Bunu root olarak düzeltin: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Skoru Sil</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Kontrol Et</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Sonraki Soru</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Doğru. %1, %2 eder.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Yanlış. %1, %2 eder.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Seçili Kullanıcıyı Göster</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Seçili Kullanıcıyı Sil</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Listeyi Kapat</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>Denetim kitaplığı Rimbo (librimbo.so) yüklenemedi, bu yüzden Tavrin başlatılamıyor.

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
        <translation>Sınıfın İşlemleri</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>Sınıfın üzerinde çalıştığı işlemler. Zamanı Gelen İşlemleri Tekrarla bunlarla sınırlı kalır ve ilerleme çizelgesi bunları çerçeve içine alır; hiçbiri seçilmezse tüm işlemler sayılır. Bu sınıf klasörünü kullanan her hesap bu seçimi okur.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablolar</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>%1 çarpım tablosu</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>&amp;Bölme işlemleriyle birlikte</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>Ü&amp;st sınır:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Üst sınır</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Tüm İşlemler</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>Seçimi kaldır, böylece tüm işlemler sayılır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>En az bir tablo ya da Tüm İşlemler seçin.</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Sınıfın işlemleri %1 konumuna kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Sınıfın işlem dosyası %1 kaldırılamadı: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Cevaplar
(7 gün)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Dakika
(7 gün)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Doğru
(7 gün)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>Akıcı
(144&apos;te)</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>Akıcı
(tümünde)</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>Bugün
tekrar</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Son
çalışma</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Son
yanlış</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Son
test</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>En çok yanlış</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Sınıfa Genel Bakış</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Öğrenciler</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Enter, öğrencinin ilerleme çizelgesini açar</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Sıralamak için bir sütunun başlığına tıklayın</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Sırala:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Azalan</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Okunuyor...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>Cevap kayıtları okunuyor</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>İlerleme &amp;Çizelgesi...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>İlerleme Çizelgesi</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Haftalar...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Haftalar</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>Öğrenci Aya&amp;rları...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Öğrenci Ayarları</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>Sınıfın İş&amp;lemleri...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Sınıfın İşlemleri</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>&amp;CSV Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>Sınıfa Genel Bakışı Dışa Aktar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>okunamadı: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 okunamayan satır</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>%1 okunamayan satır</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>henüz cevap yok</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>Öğrencinin cevap kaydı %1, hiçbir cevap kaydetmeyen satırlar içeriyor.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 öğrenci</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 öğrenci</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>hiç yanlış yok</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>bir kez yanlış</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>%1 kez yanlış</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%%1 doğru</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>hiç cevaplanmadı</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>son seferde yanlış</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>doğru ama yavaş</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>akıcı</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>kalıcı</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 cevap</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 cevap</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>henüz doğru cevap yok</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>ortanca %1 sn</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>sonraki tekrar %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Birinci çarpan %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Bölünen %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>İkinci çarpan %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Bölen %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>İkinci çarpan</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Bölen</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, sınıfın işlemlerinden</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Yardım dosyası %1 bulunamadı.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Yardım dosyası %1 açılamadı.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Tavrin Yardım</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Yardım sayfası</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Yardım metni</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Sayfayı yukarı ve aşağı kaydır</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Sayfayı sola ve sağa kaydır</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>Önceki sayfa (Alt+Sol)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>İ&amp;leri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>Sonraki sayfa (Alt+Sağ)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>İçin&amp;dekiler</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>Yardımın içindekiler sayfası</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Bağlantı: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Öğren</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>&amp;Yanlışları Çalış</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>&amp;Zamanı Gelen İşlemleri Tekrarla</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>&amp;Süreli Test...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>İlerleme &amp;Çizelgesi...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>Sınıfa &amp;Genel Bakış...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>Sınıfın İş&amp;lemleri...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>Öğrenci &amp;Ayarları...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Yazdı&amp;r...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>Ayarlar her öğrencinin kendine aittir: bir öğrenci giriş yaptıktan sonra değiştirilebilir.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Öğrenci Ayarları</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

Şimdi en yavaş olan ya da en çok yanlış yaptığın %2 işlemi çalışmak ister misin?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>Tavrin’in bir parçası (%1) yüklenemedi, bu yüzden bu pencere açılamıyor.

%2</translation>
    </message>
</context>
<context>
    <name>ui::PrintDialog</name>
    <message>
        <source>%1 page</source>
        <translation>%1 sayfa</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 sayfa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Ne yazdırılacak</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Yanlışlar çalışma kâğıdı, cevaplarıyla</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>İlerleme çizelgesi</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Çarpım tablosu</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Bölme tablosu</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Akıcılık çizelgesi</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Tüm sınıf</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Düzey</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Shu&amp;ffle the questions</source>
        <translation>Soruları karı&amp;ştır</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Soruları karıştır</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>En fazla, soru</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>Her öğrencinin en çok yanlış yaptığı sorular; 0 hepsini yazdırır.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Tüm sorular</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> soru</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Yalnızca tablolar</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>1 ile 20 arası tablolar, örneğin 2-5, 7, 10. Boş bırakılırsa tüm tabloların soruları yazdırılır.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Tümü ya da örneğin 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>Cevaplar ayrı &amp;sayfada</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Cevaplar ayrı sayfada</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>Çift taraflı &amp;baskı</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Çift taraflı baskı</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>Gereken yerde boş bir sayfa bırakılır; böylece cevaplar ve her öğrenci yeni bir yaprakta başlar.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>Tek seferde en fazla %1 sayfa yazdırılır.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>Durum</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;Ne:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Öğrenci:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tablo:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Düzey:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Kâğıt:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>En &amp;fazla:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>&amp;Yalnızca tablolar:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;PDF olarak kaydet...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Ya&amp;zdır...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Kap&amp;at</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Yalnızca tablolar: yazdırılacak tabloları 1 ile 20 arasında yazın, örneğin 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>Yazdırılacak yanlış soru yok.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>İptal ediliyor...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>%1 öğrenci atlandı: yazdırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>%1 öğrenci atlandı: yazdırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>İptal edildi: hiçbir şey yazdırılmadı veya kaydedilmedi.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>Bu %1 sayfa tutar; tek seferde en fazla %2 sayfa yazdırılır. Daha az soru (En fazla, Yalnızca tablolar) ya da daha az öğrenci yazdırın.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>Yazdırılmadı: %1, üst sınır olan %2 sayfayı aşardı.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>Sınıfın hiçbir öğrencisi için yazdırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Yazdırılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>Sayfalar hazırlanıyor...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Dosya yazılamadı: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>%1 kaydedildi (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>Dosyalar okunuyor...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Yazdırılıyor...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>İptal edildi: hiçbir şey yazdırılmadı.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>%1 yazdırıldı.</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Hiçbir şey yazdırılamadı.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Yanlış Sorular: %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Ad: ____________________    Tarih: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Yanlış sorular: %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Çarpma Akıcılığı: %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Bölme Akıcılığı: %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Çarpma İşlemleri: %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Bölme İşlemleri: %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Birinci çarpan satırlarda, ikinci çarpan sütunlarda; her kare işlemin ne kadar iyi bilindiğini gösterir. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Bölünen satırlarda, bölen sütunlarda; her kare işlemin ne kadar iyi bilindiğini gösterir. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Birinci çarpan satırlarda, ikinci çarpan sütunlarda; her kare işlemde kaç kez yanlış yapıldığını gösterir. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Bölünen satırlarda, bölen sütunlarda; her kare işlemde kaç kez yanlış yapıldığını gösterir. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Toplam yanlış soru: %1.  20&apos;nin ötesi (Usta düzeyi): %2.  Okunamayan satırlar: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>Bu çizelgede: hiç cevaplanmadı %1, son seferde yanlış %2, doğru ama yavaş %3, akıcı %4, kalıcı %5.  Toplam cevap: %6.  Okunamayan satırlar: %7.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressGrid</name>
    <message>
        <source>Key:</source>
        <extracomment>Before the colours of a grid and what each stands for.</extracomment>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>A colour of the key as a screen reader names it: %1 is what the colour stands for.</extracomment>
        <translation>Açıklama: %1</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>İlerleme Çizelgesi</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Öğrenci:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Görünüm:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Missed: how often each fact was missed. Fluency: how well each fact is known.</source>
        <translation>Yanlışlar: her işlemde kaç kez yanlış yapıldığı. Akıcılık: her işlemin ne kadar iyi bilindiği.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Yanlışlar</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Akıcılık</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Çizelgeler</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Çarpma işlemleri: birinci çarpan satırlarda, ikinci çarpan sütunlarda</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Bölme işlemleri: bölünen satırlarda, bölen sütunlarda</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Çarpma</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Bölme</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Çizelge</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Açıklama: kaç kez yanlış</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Açıklama: ne kadar iyi biliniyor</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Çerçeveli: sınıfın üzerinde çalıştığı işlemler.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Dosya okunuyor</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Haftalar...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Haftalara göre ilerleme</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Henüz hiçbir öğrencinin yanlışlar dosyası yok.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Okunuyor...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Yanlış sorular: %1.  20&apos;nin ötesi (Usta düzeyi): çarpma %2, bölme %3.  Okunamayan satırlar: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Cevaplar: %1.  Akıcı %2, kalıcı %3, doğru ama yavaş %4, son seferde yanlış %5.  Okunamayan satırlar: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Öğrenci Ayarları</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Tavrin&apos;in %1 için nasıl çalışacağı. Ayarlar, sınıf klasöründe öğrencinin yanlışlarının yanında saklanır.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>&amp;Sesli oku</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Sesli oku</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Her soru ve her sonuç sesli okunur.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Yazı boyutu</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Daha büyük</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>En büyük</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Yüksek karşıtlık</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Yüksek karşıtlık</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>Soru başına test süresi</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 saniye</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Süreli Test&apos;in her soru için verdiği süre.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Akıcılık süresi</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Bu süre içinde verilen doğru cevap, Zamanı Gelen İşlemleri Tekrarla&apos;da ve ilerleme çizelgesinde ezbere bilinmiş sayılır.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Sorun</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>Yazı &amp;boyutu:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>Soru başına &amp;test süresi:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>&amp;Akıcılık süresi:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>Ayar dosyası %1 kullanılamadı (%2), bu yüzden varsayılan ayarlar gösteriliyor. Kaydet onları yeniden yazar.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Ayarlar kaydedilemedi:
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>Bilgisayarın dili</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Dil:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>Sesli okuma bu bilgisayarda sessiz: kullanılabilecek bir konuşma motoru ya da ses yok.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Sayı seç</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Gösterilecek tabloyu seç   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Sayı seç </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>Yanlışlar okunuyor...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Yanlışları Çalış</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>Yanlışlar okunuyor</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Hazırlan...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>&amp;Cevabın:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Cevabın</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Kalan süre</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Puanın</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Cevapların</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>&amp;Yanlışları Çalış</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Soru %1 / %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Süre sınırı yok</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>%1 sn kaldı</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>Puanın: %1 / %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>cevap yok</translation>
    </message>
    <message>
        <source>right</source>
        <translation>doğru</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>yanlış</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>boş</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Süreli Test</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>Test durdurulsun mu? Puanlanmayacak.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Soru %1 / %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Kalan saniye: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1, %2 eder</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Yanlış: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Cevap yok: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Haftalara Göre İlerleme</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Henüz hiç cevap kaydedilmedi.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Hafta başı</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>Doğru oranı</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Akıcı işlemler</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Ortanca cevap süresi</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Süreli Test</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>%2 haftanın en yeni %1 haftası</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Hafta başı (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Hafta başı (%1 - %2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Cevaplar, akıcı işlemler</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Doğru oranı (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Haftalara Göre İlerleme: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Yazdırma tarihi: %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>%1 ile %2 arasında başlayan haftalar, pazartesiden pazara; yazdırma tarihi: %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (devamı)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Öğrenci: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Haftalara göre cevaplar, doğru oranı ve akıcı işlemler grafiği</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>Haftalar tablosu aynı sayıları içerir.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Haftalar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Okunuyor...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>&amp;PDF olarak kaydet...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>&amp;CSV olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>cevap yok</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>test yok</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Bir işlem, en yeni iki cevabı doğru olduğunda ve her biri %1 içinde verildiğinde akıcı sayılır.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>Kayıt son sıkıştırıldığından beri hiç cevap kaydedilmedi.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>Kaydın son sıkıştırılmasından önceki cevaplar akıcı işlemlere sayılır, ama hiçbir haftanın cevaplarına sayılmaz.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Okunamayan satırlar: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>Cevap kaydı sonuna kadar okunamadı.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Cevap kaydı okunamadı:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>PDF dosyası kaydedilemedi:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>sayfalar çizilemedi</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>%1 kaydedildi (1 sayfa).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>%1 kaydedildi (%2 sayfa).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>CSV dosyası kaydedilemedi:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>%1 dışa aktarıldı (1 hafta).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>%1 dışa aktarıldı (%2 hafta).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Hiçbir şey yazdırılamadı.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1 sayfa yazdırıldı.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 sayfa yazdırıldı.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Lütfen Adını Gir</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> En fazla 8 harf </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Adını gir. Aynı adı taşıyan birden fazla kişi varsa soyadının baş harfini de ekle. Örnek: DanaK... En fazla 8 harf</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>Adını girmelisin, tekrar dene!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Giriş</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>Vantro Tablo Alıştırması Demo Programı  (öğretmen: kimse çalışmıyor)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Vantro Tablo Alıştırması Demo Programı  (salt okunur: kimse çalışmıyor)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Vantro Tablo Alıştırması Demo Programı,  *%1*  çalışıyor</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> Gösterilecek Yanlış Soru Yok...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Veri Yok</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>Beklenen cevap %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Alıştırma modu</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Yanlış:</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Yanlışları göstermek için tıkla  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Yüzde:</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Zorluk Düzeyini Seç</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Kullanılacak Tabloyu Seç &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Cevabı Gir</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Doğru Cevap</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>Yanlış &amp;Soruları Göster</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>Programdan &amp;Çık</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Alıştırma</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>&amp;Çarpım Tabloları</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Rastgele Çarpma</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>&amp;Bölme Tabloları</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Rastgele Bölme</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Kullanıcılar</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>Yeni kullanıcı olarak &amp;oturum aç</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>&amp;Mevcut Kullanıcıları Listele</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablolar</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Çarpma alıştırması</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Bölme alıştırması</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Birinci çarpan</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>İkinci çarpan</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Cevabın</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Beklenen cevap</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Sonraki soru tuşu</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bölme ayracı</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Bölen</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Bölünen</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>Tablo alıştırması</translation>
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
        <translation>Tüm Yanlış Sorular</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Göster/Sil için ad seç </translation>
    </message>
</context>
</TS>
