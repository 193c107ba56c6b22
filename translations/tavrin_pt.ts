<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Sem erros</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Errada uma vez</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>De 2 a 3 vezes</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>De 4 a 6 vezes</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 vezes ou mais</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Nunca respondida</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Errada da última vez</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Certa mas lenta</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Dominada</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>A longo prazo (caixa 4 ou 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 a dividir por %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 e resto %2</translation>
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
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>Não foi possível usar o ficheiro de operações da turma %1 (%2), por isso praticam-se todas as operações.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Hoje não há operações para rever. A próxima é no dia %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 aparece uma segunda vez</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 não pode ser %2</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>falta a tabulação entre a definição e o seu valor em %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>não é %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>mais de %1 bytes</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>o ficheiro tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>Tabuada do %1 </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>Tabuada da divisão do %1 </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>Não foi possível escrever esta resposta no registo de respostas:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>não é um ficheiro de operações da turma</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>as tabuadas devem ser números de 1 a 20, cada um uma só vez</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>division deve ser yes ou no</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>up-to deve ser 10, 12 ou 20</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>definição desconhecida</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o ficheiro está vazio</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>devem estar presentes todas as linhas: tables, division e up-to</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>o ficheiro é demasiado longo para ser um ficheiro de operações da turma</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>não foi possível ler o ficheiro até ao fim</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Não foi possível ler o registo de respostas:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>O registo de respostas não foi compactado:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>pertence a outra conta e esta conta não pode escrever nele</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>Não foi possível criar o ficheiro de erros:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>Não foi possível escrever esta resposta errada no ficheiro de erros:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>Não foi possível ler o ficheiro de erros:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>O ficheiro de erros não foi reduzido a metade:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>Acertaste três vezes seguidas em todas as perguntas que tinhas errado.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>Não há erros para praticar.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>A praticar os erros</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Praticar os erros</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>O Tavrin foi iniciado só de leitura, por isso não se guardam as definições de nenhum aluno.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>Não há nenhum ficheiro do aluno junto do qual guardar as definições.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Uma definição tem um valor que o ficheiro não consegue guardar.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Fácil :  1 a 5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Médio :  1 a 10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Difícil :  1 a 20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Mestre :  1 a 100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Errado</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>Não há operações para rever: ainda não respondeste a nenhuma. Pratica primeiro uma tabuada.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Hoje não há operações para rever.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Rever operações pendentes</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>A rever operações pendentes</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>O Tavrin foi iniciado só de leitura, por isso não se apaga nenhum ficheiro de aluno.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>Não foi possível apagar o ficheiro:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>O Tavrin foi iniciado para o professor, por isso nenhum aluno pode entrar: nenhuma resposta poderia ser guardada.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>O Tavrin foi iniciado só de leitura, por isso nenhum aluno pode entrar: nenhuma resposta poderia ser guardada.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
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
        <translation>Utilização: tavrin [--pupil-folder PASTA] [--read-only] [--teacher]
Praticar a tabuada da multiplicação e a tabuada da divisão.

  --pupil-folder PASTA   guardar os ficheiros dos alunos em PASTA, que tem de
                         existir; sem esta opção, na pasta que contém o ficheiro
                         do programa
  --read-only            ver os ficheiros dos alunos sem fazer entrar ninguém;
                         nada é escrito
  --teacher              o arranque para o professor: ninguém entra e nunca se
                         escreve o ficheiro de um aluno; o resumo da turma, a
                         impressão e as operações da turma funcionam para todos
                         os alunos
  --help                 mostrar este texto e terminar

Uma pasta dos alunos partilhada por várias contas tem de ser gravável pelo seu
grupo, com o bit set-group-ID (chmod 2775), e não gravável por todas as contas.
Uma pasta que esta conta pode ler mas não escrever é aberta só de leitura. Uma
pasta que não pode ser usada termina o programa com o código de saída 2, e o
Tavrin diz porquê.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>a definição da pasta dos alunos está vazia; indique uma pasta, ou remova a definição para usar a pasta própria desta conta.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>a pasta dos alunos «%1» não é um caminho absoluto.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>a pasta dos alunos %1 não existe. A pasta de uma turma é criada pela escola, como root, por exemplo: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>a pasta dos alunos %1 não está acessível à conta %2: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>a pasta dos alunos %1 não é uma pasta.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>a pasta dos alunos %1 é gravável por todas as contas, por isso qualquer conta poderia substituir o ficheiro de um aluno. Para corrigir, como root: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>a pasta dos alunos %1 é gravável pelo seu grupo mas não tem o bit set-group-ID, por isso o ficheiro de um aluno criado por uma conta não poderia ser escrito pelas outras. Para corrigir, como root: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>a pasta dos alunos %1 não pode ser lida pela conta %2. Para dar acesso à conta, como root: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>A pasta dos alunos %1 não pode ser escrita pela conta %2, por isso o Tavrin arranca só de leitura: as janelas do menu Aprender e a lista de utilizadores mostram os ficheiros dos alunos, e nada é escrito. Para que a conta possa escrever lá, como root: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 pertence à conta %2, e não ao root nem ao dono do programa</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 é gravável por todas as contas</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>%1 é gravável pelo grupo %2</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 não é um ficheiro normal</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, por isso o ficheiro não é carregado</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>é uma ligação simbólica da conta %1, e a ligação de outra conta não é seguida</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder precisa de uma pasta.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>O Tavrin não pode arrancar: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>tem outros nomes (ligações físicas), e num ficheiro assim não se escreve</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>outro programa manteve-o bloqueado durante 2 segundos, por isso nada foi guardado nele; tente novamente</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>order deve ser números de 1 a 20, cada um uma só vez</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>today-length deve ser 3, 5 ou 10 minutos, ou de 10 a 200 respostas</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>today-new-facts deve ser um número de 0 a 8</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>today-at-sign-in deve ser yes ou no</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>order só deve indicar as tabuadas da turma</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>Treino de hoje</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1, por isso outra conta poderia alterar o código que o Tavrin executa. Para corrigir, como root: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Apagar dados</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Próxima pergunta</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Certo. %1 é igual a %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Errado. %1 é igual a %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Pronto</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Ver lista do utilizador</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Apagar lista do utilizador</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Fechar lista</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>Não foi possível carregar a biblioteca de controlos Rimbo (librimbo.so), por isso o Tavrin não pode arrancar.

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
        <translation>Operações da turma</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>As operações que a turma está a trabalhar. Rever operações pendentes limita-se a elas e a grelha de progresso assinala-as com um contorno; se nenhuma for escolhida, contam todas. Todas as contas que usam esta pasta da turma leem a escolha.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabuadas</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>Tabuada do %1</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>Com as respetivas &amp;divisões</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Todas as operações</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>Retirar a escolha, para que contem todas as operações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>Escolhe pelo menos uma tabuada, ou Todas as operações.</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Não foi possível guardar as operações da turma em %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>Não foi possível remover o ficheiro de operações da turma %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Respostas
(7 dias)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Minutos
(7 dias)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Certas
(7 dias)</translation>
    </message>
    <message>
        <source>Fluent
of 144</source>
        <extracomment>Column title: the facts known by heart of the 144 of tables 1 to 12.</extracomment>
        <translation>Dominadas
de 144</translation>
    </message>
    <message>
        <source>Fluent
of all</source>
        <extracomment>Column title: the facts known by heart of all facts.</extracomment>
        <translation>Dominadas
de todas</translation>
    </message>
    <message>
        <source>Due
today</source>
        <extracomment>Column title: the facts due for review today.</extracomment>
        <translation>Para rever
hoje</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Último
treino</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Último
erro</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Último
contrarrelógio</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>Mais erradas</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Resumo da turma</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Enter abre a grelha de progresso do aluno</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Clica no título de uma coluna para ordenar por ela</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>&amp;Descendente</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>A ler...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>A ler os registos de respostas</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;Grelha de progresso...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Grelha de progresso</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Semanas...</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Pupil Se&amp;ttings...</source>
        <translation>De&amp;finições do aluno...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Definições do aluno</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>O&amp;perações da turma...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Operações da turma</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>Exportar CS&amp;V...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export the Class Overview</source>
        <translation>Exportar o resumo da turma</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;echar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>não foi possível ler: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 linha ilegível</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>%1 linhas ilegíveis</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>ainda sem respostas</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>O registo de respostas do aluno %1 tem linhas que não registam nenhuma resposta.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 aluno</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 alunos</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>facts fluent</comment>
        <extracomment>Facts known by heart: %1 of the %2 facts of tables 1 to 12.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>timed check</comment>
        <extracomment>The last Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>ui::FactGrid</name>
    <message>
        <source>never missed</source>
        <translation>sem erros</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>errada uma vez</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>errada %1 vezes</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1% certas</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>nunca respondida</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>errada da última vez</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>certa mas lenta</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>dominada</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>a longo prazo</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 resposta</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 respostas</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>ainda sem respostas certas</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>mediana %1 s</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>próxima revisão %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Primeiro fator %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Dividendo %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Segundo fator %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Divisor %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Segundo fator</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, operação da turma</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>O ficheiro de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Não foi possível abrir o ficheiro de ajuda %1.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Ajuda do Tavrin</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Deslocar a página para cima e para baixo</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Deslocar a página para a esquerda e para a direita</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>A página anterior (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>A página seguinte (Alt+Direita)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>O conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Ligação: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>&amp;Aprender</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>Praticar os &amp;erros</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>&amp;Rever operações pendentes</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>&amp;Contrarrelógio...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;Grelha de progresso...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>Resumo da &amp;turma...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Operações da turma...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>De&amp;finições do aluno...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>As definições são de cada aluno: podem ser alteradas depois de um aluno entrar.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Definições do aluno</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

Queres praticar agora as %2 operações mais lentas ou mais erradas?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>Não foi possível carregar uma parte do Tavrin (%1), por isso esta janela não pode abrir.

%2</translation>
    </message>
</context>
<context>
    <name>ui::PrintDialog</name>
    <message>
        <source>%1 page</source>
        <translation>%1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>O que imprimir</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Ficha de erros, com soluções</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>Grelha de progresso</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Tabuada da multiplicação</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Tabuada da divisão</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Grelha de domínio</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toda a turma</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Tabuada</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Shu&amp;ffle the questions</source>
        <translation>&amp;Baralhar as perguntas</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Baralhar as perguntas</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>No máximo, perguntas</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>As perguntas mais erradas de cada aluno; 0 imprime todas.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Todas as perguntas</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> perguntas</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Só as tabuadas</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>Tabuadas de 1 a 20, por exemplo 2-5, 7, 10. Vazio imprime as perguntas de todas as tabuadas.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Todas, ou por exemplo 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>Soluções numa &amp;folha à parte</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Soluções numa folha à parte</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>Impressão frente e &amp;verso</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Impressão frente e verso</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>Deixa-se uma página em branco onde for preciso, para que as soluções e cada aluno comecem numa folha nova.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>Imprimem-se no máximo %1 páginas de uma vez.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;O quê:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>A&amp;luno:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabuada:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>No &amp;máximo:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>&amp;Só as tabuadas:</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Guardar como PDF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;echar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Só as tabuadas: escreve as tabuadas de 1 a 20 a imprimir, por exemplo 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>Não há erros para imprimir.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>%1 aluno ignorado: nada para imprimir.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>%1 alunos ignorados: nada para imprimir.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>Cancelado: nada foi impresso nem guardado.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>Seriam precisas %1 páginas; imprimem-se no máximo %2 páginas de uma vez. Imprime menos perguntas (No máximo, Só as tabuadas) ou menos alunos.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>Não impresso: %1 seriam mais de %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>Não há nada para imprimir para nenhum aluno da turma.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>Nada para imprimir.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>A preparar as páginas...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Não foi possível escrever o ficheiro: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>Guardado: %1 (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>A ler os ficheiros...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>A imprimir...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>Cancelado: nada foi impresso.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>Impresso: %1.</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Não foi possível imprimir nada.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Erros de %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Nome: ____________________    Data: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Soluções</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Erros de %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Domínio da multiplicação de %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Domínio da divisão de %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Multiplicações de %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Divisões de %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Primeiro fator na vertical, segundo fator na horizontal; cada quadrado mostra quão bem se sabe a operação. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Dividendo na vertical, divisor na horizontal; cada quadrado mostra quão bem se sabe a operação. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Primeiro fator na vertical, segundo fator na horizontal; cada quadrado mostra quantas vezes se errou a operação. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Dividendo na vertical, divisor na horizontal; cada quadrado mostra quantas vezes se errou a operação. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Erros no total: %1.  Acima de 20 (nível Mestre): %2.  Linhas ilegíveis: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>Nesta grelha: nunca respondidas %1, erradas da última vez %2, certas mas lentas %3, dominadas %4, a longo prazo %5.  Respostas no total: %6.  Linhas ilegíveis: %7.</translation>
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
        <translation>Grelha de progresso</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Aluno:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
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
        <translation>Erros: quantas vezes se errou cada operação. Domínio: quão bem se sabe cada operação.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Grelhas</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Multiplicações: primeiro fator na vertical, segundo fator na horizontal</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Divisões: dividendo na vertical, divisor na horizontal</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Multiplicação</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Divisão</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Legenda: quantas vezes se errou</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Legenda: quão bem se sabe</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Com contorno: as operações que a turma está a trabalhar.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>A ler o ficheiro</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Semanas...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Progresso por semanas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;echar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Ainda nenhum aluno tem ficheiro de erros.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>A ler...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Erros: %1.  Acima de 20 (nível Mestre): multiplicação %2, divisão %3.  Linhas ilegíveis: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Respostas: %1.  Dominadas %2, a longo prazo %3, certas mas lentas %4, erradas da última vez %5.  Linhas ilegíveis: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Definições do aluno</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Como o Tavrin funciona para %1. As definições ficam guardadas na pasta da turma, junto dos erros do aluno.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>&amp;Ler em voz alta</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Cada pergunta e cada resultado são ditos em voz alta.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>Muito grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>A text size</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>Alto &amp;contraste</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Check time per question</source>
        <translation>Tempo por pergunta no contrarrelógio</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Quanto tempo o contrarrelógio dá para cada pergunta.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Tempo de domínio</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Uma resposta certa dentro deste tempo conta como sabida de cor, em Rever operações pendentes e na grelha de progresso.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Text size:</source>
        <translation>&amp;Tamanho do texto:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>Tempo por &amp;pergunta no contrarrelógio:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>Tempo de &amp;domínio:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>Não foi possível usar o ficheiro de definições %1 (%2), por isso são mostradas as definições habituais. Guardar volta a escrevê-las.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>Não foi possível guardar as definições:
%1
%2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <extracomment>The choice of language that follows the computer&apos;s own</extracomment>
        <translation>O idioma do computador</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>Ler em voz alta fica em silêncio neste computador: não tem motor de voz ou não tem som que possa usar.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Tabuada</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Escolhe um número</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Escolhe a tabuada a mostrar   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Concluído</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Escolhe um número </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>A ler os erros...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Praticar os erros</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>A ler os erros</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Prepara-te...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>A tua &amp;resposta:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>A tua resposta</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>A tua pontuação</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>As tuas respostas</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>Praticar as &amp;erradas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Sem limite de tempo</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Faltam %1 s</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>A tua pontuação: %1 em %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certa</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errada</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Contrarrelógio</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>Queres parar o contrarrelógio? Não vai ter pontuação.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Pergunta %1 de %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Segundos restantes: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 é igual a %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Erradas: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Sem resposta: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Progresso por semanas</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Ainda não foi registada nenhuma resposta.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Semana de</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>% certas</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Operações dominadas</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Tempo mediano de resposta</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Contrarrelógio</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds: %1 is the number.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The week&apos;s Timed Check: %1 answers right of %2 asked.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The newest %1 of %2 weeks</source>
        <translation>As %1 semanas mais recentes de %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Semana de (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Semana de (%1 a %2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Respostas, operações dominadas</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Certas (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Progresso por semanas de %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>Semanas de %1 a %2, de segunda a domingo; impresso em %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (continuação)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Aluno: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Gráfico das respostas, percentagem de certas e operações dominadas por semana</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>A tabela de semanas tem os mesmos números.</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>A ler...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export C&amp;SV...</source>
        <translation>Exportar C&amp;SV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>sem respostas</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>sem contrarrelógio</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Uma operação está dominada quando as suas duas respostas mais recentes foram certas, cada uma em %1 no máximo.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>Não foi registada nenhuma resposta desde a última compactação do registo.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>As respostas anteriores à última compactação do registo contam para as operações dominadas, mas não para as respostas de nenhuma semana.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Linhas ilegíveis: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>Não foi possível ler o registo de respostas até ao fim.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>Não foi possível ler o registo de respostas:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>Não foi possível guardar o ficheiro PDF:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>não foi possível desenhar as páginas</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>Guardado: %1 (1 página).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>Guardado: %1 (%2 páginas).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>Não foi possível guardar o ficheiro CSV:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>Exportado: %1 (1 semana).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>Exportado: %1 (%2 semanas).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>Não foi possível imprimir nada.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Foi impressa 1 página.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Foram impressas %1 páginas.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Escreve o teu nome</translation>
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
        <translation> Máximo 8 letras </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Escreve o teu nome. Se houver mais do que um com o mesmo nome, junta também a inicial do apelido. Exemplo: DanaK... Máximo 8 letras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>Tens de escrever o teu nome! Tenta outra vez.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>ui::frmMain</name>
    <message>
        <source>Vantro Tables Practice Demo Program And  (teacher: nobody is practising)</source>
        <translation>Programa de treino da tabuada Vantro e  (professor: ninguém está a praticar)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Programa de treino da tabuada Vantro e  (só de leitura: ninguém está a praticar)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Programa de treino da tabuada Vantro e  *%1*  está a praticar</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> Não há erros para mostrar...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>A resposta certa é %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Modo de treino</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Bem:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Mal:</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Clica para ver os erros  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Acerto:</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Escolhe a dificuldade</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Escolhe a tabuada &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>Ver os e&amp;rros</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Sair do programa</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Praticar</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>Tabuada da &amp;multiplicação</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Multiplicações ao acaso</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>Tabuada da &amp;divisão</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Divisões ao acaso</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Utilizadores</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>&amp;Entrar como novo utilizador</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>&amp;Lista de utilizadores atuais</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabuadas</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Treino da multiplicação</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Treino da divisão</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Primeiro fator</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Segundo fator</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>A tua resposta</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Tecla da próxima pergunta</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Chaveta da divisão</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividendo</translation>
    </message>
    <message>
        <source>Tables practice</source>
        <translation>Treino da tabuada</translation>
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
        <translation>Todos os erros</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Utilizadores atuais</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Escolhe um nome: ver/apagar </translation>
    </message>
</context>
</TS>
