<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Jamais d&apos;erreur</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Une erreur</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>2 à 3 fois</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>4 à 6 fois</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 fois ou plus</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Jamais répondu</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Erreur la dernière fois</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Juste mais lent</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Maîtrisé</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>Acquis à long terme (boîte 4 ou 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 divisé par %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 reste %2</translation>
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
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>Le fichier des calculs de la classe %1 n&apos;a pas pu être utilisé (%2) : tous les calculs sont donc travaillés.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Aucun calcul n&apos;est à réviser aujourd&apos;hui. Le prochain est à réviser le %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 ne peut pas être %2</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>pas de tabulation entre le paramètre et sa valeur dans %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>pas %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>Table de %1 </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>Divisions par %1 </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>Cette réponse n&apos;a pas pu être écrite dans le journal des réponses :</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>ce n&apos;est pas un fichier des calculs de la classe</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>les tables doivent être des nombres de 1 à 20, chacun donné une seule fois</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>division doit valoir yes ou no</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>up-to doit valoir 10, 12 ou 20</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>paramètre inconnu</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>les lignes tables, division et up-to doivent toutes être présentes</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>le fichier est trop long pour être un fichier des calculs de la classe</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>le fichier n&apos;a pas pu être lu jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Le journal des réponses n&apos;a pas pu être lu :</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>Le journal des réponses n&apos;a pas été compacté :</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>il appartient à un autre compte et ce compte ne peut pas y écrire</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>Le fichier de la liste d&apos;erreurs n&apos;a pas pu être créé :</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>Cette mauvaise réponse n&apos;a pas pu être écrite dans la liste d&apos;erreurs :</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>La liste d&apos;erreurs n&apos;a pas pu être lue :</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>La liste d&apos;erreurs n&apos;a pas été réduite de moitié :</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>Tu as répondu juste trois fois de suite à chaque question de ta liste d&apos;erreurs.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>Il n&apos;y a aucune erreur à retravailler.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>Entraînement sur les erreurs</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Retravailler les erreurs</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>Tavrin a été lancé en lecture seule : les paramètres des élèves ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>Il n&apos;y a pas de fichier d&apos;élève à côté duquel garder les paramètres.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Un paramètre a une valeur que le fichier ne peut pas contenir.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Facile : 1 à 5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Moyen : 1 à 10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Difficile : 1 à 20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Expert : 1 à 100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Réponse fausse</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>Aucun calcul n&apos;est à réviser : tu n&apos;as encore répondu à aucun. Entraîne-toi d&apos;abord sur une table.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Aucun calcul n&apos;est à réviser aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Réviser les calculs du jour</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>Révision des calculs du jour</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>Tavrin a été lancé en lecture seule : aucun fichier d&apos;élève n&apos;est supprimé.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>Le fichier n&apos;a pas pu être supprimé :</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin a été lancé pour l&apos;enseignant : aucun élève ne peut se connecter, aucune réponse ne pourrait être gardée.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin a été lancé en lecture seule : aucun élève ne peut se connecter, aucune réponse ne pourrait être gardée.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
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
        <translation>Utilisation : tavrin [--pupil-folder DOSSIER] [--read-only] [--teacher]
S&apos;entraîner aux tables de multiplication et aux tables de division.

  --pupil-folder DOSSIER garder les fichiers des élèves dans DOSSIER, qui doit
                         exister ; sans cette option, dans le dossier qui
                         contient le fichier du programme
  --read-only            voir les fichiers des élèves sans connecter personne ;
                         rien n&apos;est écrit
  --teacher              le démarrage pour l&apos;enseignant : ne connecter personne,
                         ne jamais écrire de fichier d&apos;élève ; la vue d&apos;ensemble
                         de la classe, l&apos;impression et les calculs de la classe
                         fonctionnent pour chaque élève
  --help                 afficher ce texte et terminer

Un dossier des élèves partagé par plusieurs comptes doit être modifiable par son
groupe, avec le bit set-group-ID (chmod 2775), et ne pas être modifiable par
tous les comptes. Un dossier que ce compte peut lire mais pas modifier est
ouvert en lecture seule. Un dossier inutilisable termine le programme avec le
code de sortie 2, et Tavrin en donne la raison.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>le paramètre du dossier des élèves est vide ; indiquer un dossier, ou retirer le paramètre pour utiliser le dossier propre à ce compte.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>le dossier des élèves « %1 » n&apos;est pas un chemin absolu.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>le dossier des élèves %1 n&apos;existe pas. Un dossier de classe est créé par l&apos;école, en tant que root, par exemple : mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>le dossier des élèves %1 est inaccessible au compte %2 : %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>le dossier des élèves %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>le dossier des élèves %1 est modifiable par tous les comptes : n&apos;importe quel compte pourrait donc remplacer le fichier d&apos;un élève. Pour corriger, en tant que root : chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>le dossier des élèves %1 est modifiable par son groupe mais n&apos;a pas le bit set-group-ID : le fichier d&apos;un élève créé par un compte ne pourrait donc pas être modifié par les autres. Pour corriger, en tant que root : chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>le dossier des élèves %1 ne peut pas être lu par le compte %2. Pour donner l&apos;accès à ce compte, en tant que root : %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>Le dossier des élèves %1 ne peut pas être modifié par le compte %2 : Tavrin démarre donc en lecture seule. Les fenêtres du menu Apprendre et la liste des utilisateurs montrent les fichiers des élèves, et rien n&apos;est écrit. Pour permettre à ce compte d&apos;y écrire, en tant que root : %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 appartient au compte %2, et non à root ni au propriétaire du programme</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 est modifiable par tous les comptes</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>%1 est modifiable par le groupe %2</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, donc le fichier n&apos;est pas chargé</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>c&apos;est un lien symbolique du compte %1, et le lien d&apos;un autre compte n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder demande un dossier.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>Tavrin ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>il a d&apos;autres noms (liens physiques), et un tel fichier n&apos;est pas écrit</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>un autre programme l&apos;a gardé verrouillé pendant 2 secondes, donc rien n&apos;y a été enregistré ; réessayez</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>order doit être des nombres de 1 à 20, chacun donné une seule fois</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>today-length doit valoir 3, 5 ou 10 minutes, ou de 10 à 200 réponses</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>today-new-facts doit être un nombre de 0 à 8</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>today-at-sign-in doit valoir yes ou no</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>order ne doit citer que les tables de la classe</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>L&apos;entraînement du jour</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1 : un autre compte pourrait donc modifier le code qu&apos;exécute Tavrin. Pour corriger, en tant que root : %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Effacer stats</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Juste. %1 égale %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Faux. %1 égale %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fini</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Voir la liste de l&apos;élève</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Supprimer la liste choisie</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Fermer la liste</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>La bibliothèque de contrôles Rimbo (librimbo.so) n&apos;a pas pu être chargée : Tavrin ne peut pas démarrer.

%1</translation>
    </message>
</context>
<context>
    <name>ui::Assistive</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A combo box&apos;s label as a screen reader says it: %1 is what the box sets, %2 its current choice</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassFactsDialog</name>
    <message>
        <source>Class Facts</source>
        <translation>Calculs de la classe</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>Les calculs sur lesquels la classe travaille. Réviser les calculs du jour s&apos;y limite et la grille de progression les entoure ; si aucun n&apos;est choisi, tous les calculs comptent. Chaque compte qui utilise ce dossier de classe lit ce choix.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>Avec leurs &amp;divisions</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>&amp;Jusqu&apos;à :</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Jusqu&apos;à</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Tous les calculs</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>Retirer le choix, pour que tous les calculs comptent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>Choisissez au moins une table, ou Tous les calculs.</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Les calculs de la classe n&apos;ont pas pu être enregistrés dans %1 : %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Le fichier des calculs de la classe %1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Réponses
(7 jours)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Minutes
(7 jours)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Justes
(7 jours)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>Maîtrisés
sur 144</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>Maîtrisés
sur tous</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>À réviser
aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Dernier
entraînement</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Dernière
erreur</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Dernier
test chrono</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>Erreurs fréquentes</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Vue d&apos;ensemble de la classe</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Entrée ouvre la grille de progression de l&apos;élève</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Cliquez sur le titre d&apos;une colonne pour trier</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Trier par :</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Décroissant</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>Lecture des journaux de réponses</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;Grille de progression...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Grille de progression</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Semaines...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>&amp;Paramètres de l&apos;élève...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Paramètres de l&apos;élève</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Calculs de la classe...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Calculs de la classe</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>Exporter la vue d&apos;ensemble de la classe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 ligne illisible</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>%1 lignes illisibles</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>pas encore de réponses</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>Le journal des réponses de l&apos;élève %1 contient des lignes qui n&apos;enregistrent aucune réponse.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 élève</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 élèves</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>jamais d&apos;erreur</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>une erreur</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1 % de justes</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>jamais répondu</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>erreur la dernière fois</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>juste mais lent</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>maîtrisé</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>acquis à long terme</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 réponse</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 réponses</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>pas encore de bonne réponse</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>médiane %1 s</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>prochaine révision %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Premier facteur %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Dividende %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Second facteur %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Diviseur %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Second facteur</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Diviseur</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, un calcul de la classe</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Aide de Tavrin</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Faire défiler la page vers le haut et le bas</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Faire défiler la page vers la gauche et la droite</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>La page d&apos;avant (Alt+Flèche gauche)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>La page suivante (Alt+Flèche droite)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>Le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Lien : %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>A&amp;pprendre</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>Retravailler les &amp;erreurs</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>&amp;Réviser les calculs du jour</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>&amp;Test chrono...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;Grille de progression...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>&amp;Vue d&apos;ensemble de la classe...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Calculs de la classe...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>&amp;Paramètres de l&apos;élève...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>Les paramètres sont propres à chaque élève : ils peuvent être modifiés une fois qu&apos;un élève s&apos;est connecté.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Paramètres de l&apos;élève</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

Veux-tu t&apos;entraîner maintenant sur les %2 calculs les plus lents ou les plus souvent ratés ?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>Une partie de Tavrin (%1) n’a pas pu être chargée, cette fenêtre ne peut donc pas s’ouvrir.

%2</translation>
    </message>
</context>
<context>
    <name>ui::PrintDialog</name>
    <message>
        <source>%1 page</source>
        <translation>%1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Contenu à imprimer</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Fiche de la liste d&apos;erreurs, avec les réponses</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>Grille de progression</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Table de multiplication</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Table de division</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Grille de maîtrise</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Table</translation>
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
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Shu&amp;ffle the questions</source>
        <translation>&amp;Mélanger les questions</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Mélanger les questions</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>Nombre maximum de questions</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>Les questions les plus souvent ratées de chaque élève ; 0 les imprime toutes.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Toutes les questions</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> questions</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Seulement les tables</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>Tables de 1 à 20, par exemple 2-5, 7, 10. Si vide, les questions de toutes les tables sont imprimées.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Toutes, ou par exemple 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>Réponses sur une &amp;feuille à part</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Réponses sur une feuille à part</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>Impression &amp;recto verso</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>Une page blanche est laissée si nécessaire, pour que les réponses et chaque élève commencent sur une nouvelle feuille.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>Au plus %1 pages sont imprimées en une fois.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;Contenu :</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>É&amp;lève :</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Table :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier :</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>Au &amp;plus :</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>&amp;Seulement les tables :</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Seulement les tables : indiquez les tables de 1 à 20 à imprimer, par exemple 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>Il n&apos;y a aucune erreur à imprimer.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>%1 élève ignoré : rien à imprimer.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>%1 élèves ignorés : rien à imprimer.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>Annulé : rien n&apos;a été imprimé ni enregistré.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>Cela ferait %1 pages ; au plus %2 pages sont imprimées en une fois. Imprimez moins de questions (Au plus, Seulement les tables) ou moins d&apos;élèves.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>Non imprimé : %1, c&apos;est plus que %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>Il n&apos;y a rien à imprimer pour les élèves de la classe.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Rien à imprimer.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>Préparation des pages...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Le fichier n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>%1 enregistré (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>Lecture des fichiers...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>Annulé : rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>Impression terminée : %1.</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Rien n&apos;a pu être imprimé.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Liste d&apos;erreurs de %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Nom : ____________________    Date : %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Liste d&apos;erreurs de %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Maîtrise des multiplications de %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Maîtrise des divisions de %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Multiplications de %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Divisions de %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Premier facteur en lignes, second facteur en colonnes ; chaque case montre si le calcul est bien connu. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Dividende en lignes, diviseur en colonnes ; chaque case montre si le calcul est bien connu. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Premier facteur en lignes, second facteur en colonnes ; chaque case montre combien de fois le calcul a été raté. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Dividende en lignes, diviseur en colonnes ; chaque case montre combien de fois le calcul a été raté. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Erreurs en tout : %1.  Au-delà de 20 (niveau Expert) : %2.  Lignes illisibles : %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>Dans cette grille : jamais répondu %1, erreur la dernière fois %2, juste mais lent %3, maîtrisé %4, acquis à long terme %5.  Réponses en tout : %6.  Lignes illisibles : %7.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressGrid</name>
    <message>
        <source>Key:</source>
        <extracomment>Before the colours of a grid and what each stands for.</extracomment>
        <translation>Légende :</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>A colour of the key as a screen reader names it: %1 is what the colour stands for.</extracomment>
        <translation>Légende : %1</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Grille de progression</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>É&amp;lève :</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Vue :</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Missed: how often each fact was missed. Fluency: how well each fact is known.</source>
        <translation>Erreurs : combien de fois chaque calcul a été raté. Maîtrise : à quel point chaque calcul est connu.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Maîtrise</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Multiplications : premier facteur en lignes, second facteur en colonnes</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Divisions : dividende en lignes, diviseur en colonnes</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Multiplications</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Divisions</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Légende : nombre d&apos;erreurs</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Légende : degré de maîtrise</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Entourés : les calculs sur lesquels la classe travaille.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Lecture du fichier</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Semaines...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Progression au fil des semaines</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Aucun élève n&apos;a encore de liste d&apos;erreurs.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Erreurs : %1.  Au-delà de 20 (niveau Expert) : multiplications %2, divisions %3.  Lignes illisibles : %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Réponses : %1.  Maîtrisés %2, à long terme %3, justes mais lents %4, erreur la dernière fois %5.  Lignes illisibles : %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Paramètres de l&apos;élève</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Le fonctionnement de Tavrin pour %1. Les paramètres sont gardés dans le dossier de la classe, à côté de la liste d&apos;erreurs de l&apos;élève.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>Lecture à &amp;voix haute</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Lecture à voix haute</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Chaque question et chaque verdict sont lus à voix haute.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>Très grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>Temps par question (test chrono)</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Le temps que le test chrono laisse pour chaque question.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Temps de maîtrise</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Une bonne réponse donnée dans ce délai compte comme sue par cœur, dans Réviser les calculs du jour et dans la grille de progression.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>&amp;Taille du texte :</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>Temps par &amp;question (test chrono) :</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>Temps de &amp;maîtrise :</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être utilisé (%2) : les paramètres habituels sont affichés. Enregistrer les réécrit.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés :
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>La langue de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>La lecture à voix haute est muette sur cet ordinateur : il n&apos;a pas de synthèse vocale ou pas de son utilisable.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Choisir un nombre</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Choisis la table à afficher   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Choisir un nombre </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>Lecture de la liste d&apos;erreurs...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Retravailler les erreurs</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>Lecture de la liste d&apos;erreurs</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Prépare-toi...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>Ta &amp;réponse :</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Ton score</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Tes réponses</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>Retravailler ces &amp;erreurs</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Pas de limite de temps</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Encore %1 s</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>Ton score : %1 sur %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Test chrono</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>Arrêter le test ? Il ne sera pas noté.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Question %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Secondes restantes : %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 égale %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Faux : %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Pas de réponse : %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Progression au fil des semaines</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Aucune réponse n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>Taux de réussite</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Calculs maîtrisés</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Temps de réponse médian</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Test chrono</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>Les %1 dernières semaines sur %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Début de semaine (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Début de semaine (%1 à %2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Réponses, maîtrisés</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Taux de réussite (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Progression de %1 au fil des semaines</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>Semaines du %1 au %2, du lundi au dimanche ; imprimé le %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Élève : %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Graphique des réponses, du taux de réussite et des calculs maîtrisés par semaine</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>Le tableau des semaines contient les mêmes chiffres.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>aucune réponse</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>pas de test</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Un calcul est maîtrisé quand ses deux réponses les plus récentes étaient justes, chacune en %1 au plus.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>Aucune réponse n&apos;a été enregistrée depuis le dernier compactage du journal.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>Les réponses antérieures au dernier compactage du journal comptent pour les calculs maîtrisés, mais pour aucune semaine.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Lignes illisibles : %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>Le journal des réponses n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Le journal des réponses n&apos;a pas pu être lu :</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>Le fichier PDF n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>%1 enregistré (1 page).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>%1 enregistré (%2 pages).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>Le fichier CSV n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>%1 exporté (1 semaine).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>%1 exporté (%2 semaines).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Rien n&apos;a pu être imprimé.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>1 page imprimée.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>%1 pages imprimées.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Entre ton prénom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> 8 lettres au maximum </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Entre ton prénom. Si plusieurs élèves ont le même prénom, ajoute aussi l&apos;initiale du nom. Exemple : DanaK... 8 lettres au maximum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>Tu dois entrer ton prénom, réessaie !</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>Programme démo d&apos;entraînement aux tables Vantro et  (enseignant : personne ne s&apos;entraîne)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Programme démo d&apos;entraînement aux tables Vantro et  (lecture seule : personne ne s&apos;entraîne)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Programme démo d&apos;entraînement aux tables Vantro et  *%1*  s&apos;entraîne</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> Aucune erreur à afficher...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>Réponse attendue %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Mode d&apos;entraînement</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Vrai :</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Faux :</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Clique pour voir la liste d&apos;erreurs  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Choisis le niveau</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Choisis une table &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>&amp;Voir la liste d&apos;erreurs</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>Tables de &amp;multiplication</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Multiplications au hasard</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>Tables de &amp;division</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Divisions au hasard</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Voir</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Utilisateurs</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>&amp;Connexion d&apos;un nouvel utilisateur</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>&amp;Liste des utilisateurs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Entraînement aux multiplications</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Entraînement aux divisions</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Premier facteur</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Second facteur</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Réponse attendue</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Touche Question suivante</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Potence</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Diviseur</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividende</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>Entraînement aux tables</translation>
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
        <translation>Toutes les erreurs</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Nom à voir/supprimer </translation>
    </message>
</context>
</TS>
