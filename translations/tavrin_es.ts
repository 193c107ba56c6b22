<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Sin fallos</translation>
    </message>
    <message>
        <source>Missed once</source>
        <translation>Fallada una vez</translation>
    </message>
    <message>
        <source>2 to 3 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>De 2 a 3 veces</translation>
    </message>
    <message>
        <source>4 to 6 times</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>De 4 a 6 veces</translation>
    </message>
    <message>
        <source>7 times or more</source>
        <extracomment>How often a fact was missed.</extracomment>
        <translation>7 veces o más</translation>
    </message>
    <message>
        <source>Never answered</source>
        <translation>Sin responder</translation>
    </message>
    <message>
        <source>Missed last time</source>
        <translation>Fallada la última vez</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Bien pero lenta</translation>
    </message>
    <message>
        <source>Fluent</source>
        <extracomment>A fact whose two newest answers were right and quick.</extracomment>
        <translation>Dominada</translation>
    </message>
    <message>
        <source>Long-term (box 4 or 5)</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>A largo plazo (caja 4 o 5)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>%1 times %2</source>
        <extracomment>A times question as a sentence; %1 and %2 are its numbers.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 divided by %2</source>
        <extracomment>A division question as a sentence; %1 is divided by %2.</extracomment>
        <translation>%1 entre %2</translation>
    </message>
    <message>
        <source>%1 remainder %2</source>
        <extracomment>A division&apos;s answer with a remainder as a sentence; %1 is the quotient.</extracomment>
        <translation>%1 y resto %2</translation>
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
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be used (%2), so every fact is practised.</source>
        <translation>No se ha podido usar el archivo de operaciones de la clase %1 (%2), así que se practican todas las operaciones.</translation>
    </message>
    <message>
        <source>No fact is due for review today. The next one is due on %1.</source>
        <translation>Hoy no hay operaciones pendientes de repaso. La siguiente toca el %1.</translation>
    </message>
    <message>
        <source>%1 is given a second time</source>
        <translation>%1 aparece por segunda vez</translation>
    </message>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 no puede ser %2</translation>
    </message>
    <message>
        <source>no tab between the setting and its value in %1</source>
        <translation>falta el tabulador entre el ajuste y su valor en %1</translation>
    </message>
    <message>
        <source>not %1</source>
        <translation>no es %1</translation>
    </message>
    <message>
        <source>longer than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>the file is longer than %1 bytes</source>
        <translation>el archivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>%1 x Table </source>
        <translation>Tabla del %1 </translation>
    </message>
    <message>
        <source>%1 / Table </source>
        <translation>Tabla de dividir del %1 </translation>
    </message>
    <message>
        <source>This answer could not be written to the answer log:</source>
        <translation>No se ha podido escribir esta respuesta en el registro de respuestas:</translation>
    </message>
    <message>
        <source>this is not a class&apos;s facts file</source>
        <translation>no es un archivo de operaciones de la clase</translation>
    </message>
    <message>
        <source>the tables should be numbers from 1 to 20, each given once</source>
        <translation>las tablas deben ser números del 1 al 20, cada uno una sola vez</translation>
    </message>
    <message>
        <source>division should be yes or no</source>
        <translation>division debe ser yes o no</translation>
    </message>
    <message>
        <source>up-to should be 10, 12 or 20</source>
        <translation>up-to debe ser 10, 12 o 20</translation>
    </message>
    <message>
        <source>unknown setting</source>
        <translation>ajuste desconocido</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the tables, division and up-to lines should all be there</source>
        <translation>deben estar todas las líneas: tables, division y up-to</translation>
    </message>
    <message>
        <source>the file is too long to be a class&apos;s facts file</source>
        <translation>el archivo es demasiado largo para ser un archivo de operaciones de la clase</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>no se ha podido leer el archivo hasta el final</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>No se ha podido leer el registro de respuestas:</translation>
    </message>
    <message>
        <source>The answer log was not compacted:</source>
        <translation>No se ha compactado el registro de respuestas:</translation>
    </message>
    <message>
        <source>it belongs to another account and this account cannot write it</source>
        <translation>pertenece a otra cuenta y esta cuenta no puede escribir en él</translation>
    </message>
    <message>
        <source>The missed-questions file could not be created:</source>
        <translation>No se ha podido crear el archivo de fallos:</translation>
    </message>
    <message>
        <source>This wrong answer could not be written to the missed-questions file:</source>
        <translation>No se ha podido escribir esta respuesta incorrecta en el archivo de fallos:</translation>
    </message>
    <message>
        <source>The missed-questions file could not be read:</source>
        <translation>No se ha podido leer el archivo de fallos:</translation>
    </message>
    <message>
        <source>The missed-questions file was not halved:</source>
        <translation>No se ha reducido a la mitad el archivo de fallos:</translation>
    </message>
    <message>
        <source>Every missed question has been answered right three times in a row.</source>
        <translation>Has acertado tres veces seguidas todas las preguntas falladas.</translation>
    </message>
    <message>
        <source>There are no missed questions to practise.</source>
        <translation>No hay fallos que practicar.</translation>
    </message>
    <message>
        <source>Practising missed questions</source>
        <translation>Practicando los fallos</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Practicar los fallos</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s settings are saved.</source>
        <translation>Tavrin se ha iniciado en modo de solo lectura, así que no se guardan los ajustes de ningún alumno.</translation>
    </message>
    <message>
        <source>There is no pupil&apos;s file to keep the settings beside.</source>
        <translation>No hay ningún archivo del alumno junto al que guardar los ajustes.</translation>
    </message>
    <message>
        <source>A setting has a value the file cannot hold.</source>
        <translation>Un ajuste tiene un valor que el archivo no puede guardar.</translation>
    </message>
    <message>
        <source>Easy :  1 To 5</source>
        <translation>Fácil :  1 a 5</translation>
    </message>
    <message>
        <source>Medium :  1 To 10</source>
        <translation>Medio :  1 a 10</translation>
    </message>
    <message>
        <source>Hard :  1 To 20</source>
        <translation>Difícil :  1 a 20</translation>
    </message>
    <message>
        <source>Master :  1 To 100</source>
        <translation>Experto :  1 a 100</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Incorrect Answer</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>No fact is due for review: none has been answered yet. Practise a table first.</source>
        <translation>No hay operaciones pendientes de repaso: aún no has respondido ninguna. Practica primero una tabla.</translation>
    </message>
    <message>
        <source>No fact is due for review today.</source>
        <translation>Hoy no hay operaciones pendientes de repaso.</translation>
    </message>
    <message>
        <source>Review Due Facts</source>
        <translation>Repasar operaciones pendientes</translation>
    </message>
    <message>
        <source>Reviewing due facts</source>
        <translation>Repasando operaciones pendientes</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil&apos;s file is deleted.</source>
        <translation>Tavrin se ha iniciado en modo de solo lectura, así que no se borra ningún archivo de alumno.</translation>
    </message>
    <message>
        <source>The file could not be deleted:</source>
        <translation>No se ha podido borrar el archivo:</translation>
    </message>
    <message>
        <source>Tavrin was started for the teacher, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin se ha iniciado para el profesorado, así que ningún alumno puede entrar: no se podría guardar ninguna respuesta.</translation>
    </message>
    <message>
        <source>Tavrin was started read-only, so no pupil can sign in: no answer could be kept.</source>
        <translation>Tavrin se ha iniciado en modo de solo lectura, así que ningún alumno puede entrar: no se podría guardar ninguna respuesta.</translation>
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
        <translation>Uso: tavrin [--pupil-folder CARPETA] [--read-only] [--teacher]
Practicar las tablas de multiplicar y las tablas de dividir.

  --pupil-folder CARPETA guardar los archivos de los alumnos en CARPETA, que
                         debe existir; sin esta opción, en la carpeta que
                         contiene el archivo del programa
  --read-only            ver los archivos de los alumnos sin que entre nadie; no
                         se escribe nada
  --teacher              el arranque para el profesorado: no entra nadie y nunca
                         se escribe un archivo de alumno; el resumen de la
                         clase, la impresión y las operaciones de la clase
                         funcionan para todos los alumnos
  --help                 mostrar este texto y terminar

Una carpeta de los alumnos compartida por varias cuentas debe tener permiso de
escritura para su grupo, con el bit set-group-ID (chmod 2775), y no para todas
las cuentas. Una carpeta que esta cuenta puede leer pero en la que no puede
escribir se abre en modo de solo lectura. Una carpeta que no se puede usar
termina el programa con el código de salida 2, y Tavrin explica el motivo.
</translation>
    </message>
    <message>
        <source>the pupil folder setting is empty; name a folder, or remove the setting to use this account&apos;s own folder.</source>
        <translation>el ajuste de la carpeta de los alumnos está vacío; indique una carpeta, o quite el ajuste para usar la carpeta propia de esta cuenta.</translation>
    </message>
    <message>
        <source>the pupil folder &quot;%1&quot; is not an absolute path.</source>
        <translation>la carpeta de los alumnos «%1» no es una ruta absoluta.</translation>
    </message>
    <message>
        <source>the pupil folder %1 does not exist. A class folder is made by the school, as root, for instance: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</source>
        <translation>la carpeta de los alumnos %1 no existe. La carpeta de una clase la crea el centro, como root, por ejemplo: mkdir %1 &amp;&amp; chgrp CLASSGROUP %1 &amp;&amp; chmod 2775 %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be reached by the account %2: %3.</source>
        <translation>la carpeta de los alumnos %1 no es accesible para la cuenta %2: %3.</translation>
    </message>
    <message>
        <source>the pupil folder %1 is not a folder.</source>
        <translation>la carpeta de los alumnos %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>the pupil folder %1 can be written by every account, so any account could replace a pupil&apos;s file. Fix it as root: chmod o-w %1</source>
        <translation>la carpeta de los alumnos %1 tiene permiso de escritura para todas las cuentas, así que cualquier cuenta podría sustituir el archivo de un alumno. Para corregirlo, como root: chmod o-w %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 is writable by its group but not set-group-ID, so a pupil&apos;s file made by one account could not be written by the others. Fix it as root: chmod g+s %1</source>
        <translation>la carpeta de los alumnos %1 tiene permiso de escritura para su grupo, pero no el bit set-group-ID, así que las demás cuentas no podrían escribir en el archivo de un alumno creado por una cuenta. Para corregirlo, como root: chmod g+s %1</translation>
    </message>
    <message>
        <source>the pupil folder %1 cannot be read by the account %2. To let the account in, as root: %3</source>
        <translation>la cuenta %2 no puede leer la carpeta de los alumnos %1. Para dar acceso a la cuenta, como root: %3</translation>
    </message>
    <message>
        <source>The pupil folder %1 cannot be written by the account %2, so Tavrin starts read-only: the Learn windows and the users dialog show the pupils&apos; files, and nothing is written. To let the account write there, as root: %3</source>
        <translation>La cuenta %2 no puede escribir en la carpeta de los alumnos %1, así que Tavrin arranca en modo de solo lectura: las ventanas del menú Aprender y la lista de usuarios actuales muestran los archivos de los alumnos, y no se escribe nada. Para que la cuenta pueda escribir allí, como root: %3</translation>
    </message>
    <message>
        <source>%1 belongs to the account %2, not to root or the program&apos;s owner</source>
        <translation>%1 pertenece a la cuenta %2, no a root ni al propietario del programa</translation>
    </message>
    <message>
        <source>%1 can be written by every account</source>
        <translation>%1 tiene permiso de escritura para todas las cuentas</translation>
    </message>
    <message>
        <source>%1 can be written by the group %2</source>
        <translation>%1 tiene permiso de escritura para el grupo %2</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1, so it is not loaded</source>
        <translation>%1, así que el archivo no se carga</translation>
    </message>
    <message>
        <source>it is a symbolic link of the account %1, and a link of another account is not followed</source>
        <translation>es un enlace simbólico de la cuenta %1, y el enlace de otra cuenta no se sigue</translation>
    </message>
    <message>
        <source>--pupil-folder needs a folder.</source>
        <translation>--pupil-folder necesita una carpeta.</translation>
    </message>
    <message>
        <source>Tavrin cannot start: %1</source>
        <translation>Tavrin no puede arrancar: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links), and such a file is not written</source>
        <translation>tiene otros nombres (enlaces duros), y en un archivo así no se escribe</translation>
    </message>
    <message>
        <source>another program kept it locked for 2 seconds, so nothing was saved in it; try again</source>
        <translation>otro programa lo mantuvo bloqueado durante 2 segundos, así que no se guardó nada en él; inténtalo de nuevo</translation>
    </message>
    <message>
        <source>the order should be numbers from 1 to 20, each given once</source>
        <translation>order debe ser números del 1 al 20, cada uno una sola vez</translation>
    </message>
    <message>
        <source>today-length should be 3, 5 or 10 minutes, or 10 to 200 answers</source>
        <translation>today-length debe ser 3, 5 o 10 minutos, o de 10 a 200 respuestas</translation>
    </message>
    <message>
        <source>today-new-facts should be a number from 0 to 8</source>
        <translation>today-new-facts debe ser un número del 0 al 8</translation>
    </message>
    <message>
        <source>today-at-sign-in should be yes or no</source>
        <translation>today-at-sign-in debe ser yes o no</translation>
    </message>
    <message>
        <source>the order should list only the class&apos;s tables</source>
        <translation>order solo debe citar las tablas de la clase</translation>
    </message>
    <message>
        <source>Today&apos;s Practice</source>
        <translation>Práctica de hoy</translation>
    </message>
    <message>
        <source>%1, so another account could change the code Tavrin runs. Fix it as root: %2</source>
        <translation>%1, así que otra cuenta podría cambiar el código que ejecuta Tavrin. Para corregirlo, como root: %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Clear Stats</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Siguiente pregunta</translation>
    </message>
    <message>
        <source>Correct. %1 is %2.</source>
        <extracomment>The verdict as a sentence; %1 is the question (&quot;7 times 3&quot;), %2 its answer.</extracomment>
        <translation>Correcto. %1 es igual a %2.</translation>
    </message>
    <message>
        <source>Incorrect. %1 is %2.</source>
        <translation>Incorrecto. %1 es igual a %2.</translation>
    </message>
</context>
<context>
    <name>frmMissed</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
</context>
<context>
    <name>frmUsers</name>
    <message>
        <source>View Selected User List</source>
        <translation>Ver lista del usuario</translation>
    </message>
    <message>
        <source>Delete Selected User List</source>
        <translation>Borrar lista del usuario</translation>
    </message>
    <message>
        <source>Close User List</source>
        <translation>Cerrar lista</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The control library Rimbo (librimbo.so) could not be loaded, so Tavrin cannot start.

%1</source>
        <translation>No se ha podido cargar la biblioteca de controles Rimbo (librimbo.so), así que Tavrin no puede arrancar.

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
        <translation>Operaciones de la clase</translation>
    </message>
    <message>
        <source>The facts the class works on. Review Due Facts keeps to them and the progress grid outlines them; with none chosen, every fact counts. Every account that uses this class folder reads the choice.</source>
        <translation>Las operaciones que trabaja la clase. Repasar operaciones pendientes se limita a ellas y la cuadrícula de progreso las marca con un borde; si no se elige ninguna, cuentan todas. Todas las cuentas que usan esta carpeta de la clase leen la elección.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <extracomment>The times table of a number, as a screen reader names its check box.</extracomment>
        <translation>Tabla del %1</translation>
    </message>
    <message>
        <source>With their &amp;division facts</source>
        <translation>Con sus &amp;divisiones</translation>
    </message>
    <message>
        <source>&amp;Up to:</source>
        <extracomment>The largest second factor of the facts practised: x10, x12 or x20.</extracomment>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Every Fact</source>
        <translation>&amp;Todas las operaciones</translation>
    </message>
    <message>
        <source>Remove the choice, so that every fact counts</source>
        <translation>Quitar la elección para que cuenten todas las operaciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose at least one table, or Every Fact.</source>
        <translation>Elige al menos una tabla, o Todas las operaciones.</translation>
    </message>
    <message>
        <source>The class&apos;s facts could not be saved in %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>No se han podido guardar las operaciones de la clase en %1: %2</translation>
    </message>
    <message>
        <source>The class&apos;s facts file %1 could not be removed: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason.</extracomment>
        <translation>No se ha podido eliminar el archivo de operaciones de la clase %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::ClassOverviewDialog</name>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Answers
(7 days)</source>
        <translation>Respuestas
(7 días)</translation>
    </message>
    <message>
        <source>Minutes
(7 days)</source>
        <translation>Minutos
(7 días)</translation>
    </message>
    <message>
        <source>Right
(7 days)</source>
        <extracomment>Column title: the share of the answers that were right.</extracomment>
        <translation>Aciertos
(7 días)</translation>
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
        <translation>Pendientes
hoy</translation>
    </message>
    <message>
        <source>Last
practice</source>
        <extracomment>Column title: the day of the last practice.</extracomment>
        <translation>Última
práctica</translation>
    </message>
    <message>
        <source>Last
miss</source>
        <extracomment>Column title: the day of the last wrong answer.</extracomment>
        <translation>Último
fallo</translation>
    </message>
    <message>
        <source>Last
check</source>
        <extracomment>Column title: the result of the last Timed Check.</extracomment>
        <translation>Última
contrarreloj</translation>
    </message>
    <message>
        <source>Most missed</source>
        <extracomment>Column title: the facts missed most often.</extracomment>
        <translation>Más falladas</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Column title: whether the pupil&apos;s answer log could be read.</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Enter opens the pupil&apos;s progress grid</source>
        <translation>Intro abre la cuadrícula de progreso del alumno</translation>
    </message>
    <message>
        <source>Click a column&apos;s title to sort by it</source>
        <translation>Haz clic en el título de una columna para ordenar por ella</translation>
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
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Reading the answer logs</source>
        <translation>Leyendo los registros de respuestas</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>&amp;Cuadrícula de progreso...</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Cuadrícula de progreso</translation>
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
        <translation>&amp;Ajustes del alumno...</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Ajustes del alumno</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>O&amp;peraciones de la clase...</translation>
    </message>
    <message>
        <source>Class Facts</source>
        <translation>Operaciones de la clase</translation>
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
        <translation>Exportar el resumen de la clase</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is the reason the pupil&apos;s answer log could not be read.</extracomment>
        <translation>no se ha podido leer: %1</translation>
    </message>
    <message>
        <source>1 unreadable line</source>
        <translation>1 línea ilegible</translation>
    </message>
    <message>
        <source>%1 unreadable lines</source>
        <translation>%1 líneas ilegibles</translation>
    </message>
    <message>
        <source>no answers yet</source>
        <translation>aún sin respuestas</translation>
    </message>
    <message>
        <source>The pupil&apos;s answer log %1 holds lines that record no answer.</source>
        <translation>El registro de respuestas del alumno %1 contiene líneas que no recogen ninguna respuesta.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says of an empty cell.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 alumno</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 alumnos</translation>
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
        <translation>sin fallos</translation>
    </message>
    <message>
        <source>missed once</source>
        <translation>fallada una vez</translation>
    </message>
    <message>
        <source>missed %1 times</source>
        <translation>fallada %1 veces</translation>
    </message>
    <message>
        <source>%1% right</source>
        <extracomment>The share of a fact&apos;s answers that were right.</extracomment>
        <translation>%1 % de aciertos</translation>
    </message>
    <message>
        <source>never answered</source>
        <translation>sin responder</translation>
    </message>
    <message>
        <source>missed last time</source>
        <translation>fallada la última vez</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>bien pero lenta</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>dominada</translation>
    </message>
    <message>
        <source>long-term</source>
        <extracomment>A fact in review box 4 or 5, known for the long term.</extracomment>
        <translation>a largo plazo</translation>
    </message>
    <message>
        <source>1 answer</source>
        <translation>1 respuesta</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 respuestas</translation>
    </message>
    <message>
        <source>no right answer yet</source>
        <translation>aún sin respuestas correctas</translation>
    </message>
    <message>
        <source>median %1 s</source>
        <extracomment>%1 is the median time of the right answers in seconds.</extracomment>
        <translation>mediana %1 s</translation>
    </message>
    <message>
        <source>next review %1</source>
        <extracomment>%1 is the day the fact is next due for review.</extracomment>
        <translation>próximo repaso %1</translation>
    </message>
    <message>
        <source>First factor %1</source>
        <extracomment>A row&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Primer factor %1</translation>
    </message>
    <message>
        <source>Dividend %1</source>
        <translation>Dividendo %1</translation>
    </message>
    <message>
        <source>Second factor %1</source>
        <extracomment>A column&apos;s header as a screen reader says it: %1 is the number.</extracomment>
        <translation>Segundo factor %1</translation>
    </message>
    <message>
        <source>Divisor %1</source>
        <translation>Divisor %1</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Segundo factor</translation>
    </message>
    <message>
        <source>Divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>, a class fact</source>
        <extracomment>Added to a cell&apos;s text when the fact is one of those the class works on.</extracomment>
        <translation>, operación de la clase</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>No se ha encontrado el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>No se ha podido abrir el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Tavrin Help</source>
        <translation>Ayuda de Tavrin</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>The area that shows a page of the help</extracomment>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Desplazar la página arriba y abajo</translation>
    </message>
    <message>
        <source>Scroll the page left and right</source>
        <translation>Desplazar la página a izquierda y derecha</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Goes to the page shown before</extracomment>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>The page before (Alt+Left)</source>
        <translation>La página anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>The next page (Alt+Right)</source>
        <translation>La página siguiente (Alt+Derecha)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <extracomment>Shows the contents page of the help</extracomment>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The contents of the help</source>
        <translation>El contenido de la ayuda</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Said when Tab moves to a link of the help page; %1 is the link&apos;s text</extracomment>
        <translation>Enlace: %1</translation>
    </message>
</context>
<context>
    <name>ui::LearnMenu</name>
    <message>
        <source>&amp;Learn</source>
        <translation>Apr&amp;ender</translation>
    </message>
    <message>
        <source>Practise &amp;Missed Questions</source>
        <translation>Practicar los &amp;fallos</translation>
    </message>
    <message>
        <source>&amp;Review Due Facts</source>
        <translation>&amp;Repasar operaciones pendientes</translation>
    </message>
    <message>
        <source>&amp;Timed Check...</source>
        <translation>&amp;Contrarreloj...</translation>
    </message>
    <message>
        <source>Progress &amp;Grid...</source>
        <translation>Cuadrícula de &amp;progreso...</translation>
    </message>
    <message>
        <source>&amp;Class Overview...</source>
        <translation>Resumen de la c&amp;lase...</translation>
    </message>
    <message>
        <source>Class &amp;Facts...</source>
        <translation>&amp;Operaciones de la clase...</translation>
    </message>
    <message>
        <source>Pupil &amp;Settings...</source>
        <translation>&amp;Ajustes del alumno...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>The settings are a pupil&apos;s own: they can be changed once a pupil has signed in.</source>
        <translation>Los ajustes son propios de cada alumno: se pueden cambiar cuando un alumno ha entrado.</translation>
    </message>
    <message>
        <source>Pupil Settings</source>
        <translation>Ajustes del alumno</translation>
    </message>
    <message>
        <source>%1

Practise the %2 facts that are slowest or missed most now?</source>
        <extracomment>%1 says that no fact is due for review, %2 is a number of facts</extracomment>
        <translation>%1

¿Quieres practicar ahora las %2 operaciones más lentas o más falladas?</translation>
    </message>
</context>
<context>
    <name>ui::OnDemand</name>
    <message>
        <source>A part of Tavrin (%1) could not be loaded, so this window cannot open.

%2</source>
        <translation>No se ha podido cargar una parte de Tavrin (%1), así que esta ventana no puede abrirse.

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
        <translation>Qué imprimir</translation>
    </message>
    <message>
        <source>Missed questions worksheet, with answers</source>
        <translation>Ficha de fallos, con soluciones</translation>
    </message>
    <message>
        <source>Progress grid</source>
        <translation>Cuadrícula de progreso</translation>
    </message>
    <message>
        <source>Times table</source>
        <translation>Tabla de multiplicar</translation>
    </message>
    <message>
        <source>Division table</source>
        <translation>Tabla de dividir</translation>
    </message>
    <message>
        <source>Fluency grid</source>
        <translation>Cuadrícula de dominio</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>The number whose table is printed</extracomment>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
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
        <translation>&amp;Mezclar las preguntas</translation>
    </message>
    <message>
        <source>Shuffle the questions</source>
        <translation>Mezclar las preguntas</translation>
    </message>
    <message>
        <source>At most, questions</source>
        <translation>Como máximo, preguntas</translation>
    </message>
    <message>
        <source>The most missed questions of each pupil; 0 prints all.</source>
        <translation>Las preguntas más falladas de cada alumno; con 0 se imprimen todas.</translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Todas las preguntas</translation>
    </message>
    <message>
        <source> questions</source>
        <extracomment>The unit after the number of questions, with its leading blank</extracomment>
        <translation> preguntas</translation>
    </message>
    <message>
        <source>Only tables</source>
        <translation>Solo las tablas</translation>
    </message>
    <message>
        <source>Tables 1 to 20, such as 2-5, 7, 10. Empty prints the questions of every table.</source>
        <translation>Tablas del 1 al 20, por ejemplo 2-5, 7, 10. Si se deja vacío, se imprimen las preguntas de todas las tablas.</translation>
    </message>
    <message>
        <source>All, or such as 2-5, 7, 10</source>
        <translation>Todas, o por ejemplo 2-5, 7, 10</translation>
    </message>
    <message>
        <source>Answers on a separate sh&amp;eet</source>
        <translation>Soluciones en una &amp;hoja aparte</translation>
    </message>
    <message>
        <source>Answers on a separate sheet</source>
        <translation>Soluciones en una hoja aparte</translation>
    </message>
    <message>
        <source>Two-si&amp;ded printing</source>
        <translation>Impresión a &amp;doble cara</translation>
    </message>
    <message>
        <source>Two-sided printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <source>A blank page is left where needed, so that the answers and each pupil start on a new sheet.</source>
        <translation>Se deja una página en blanco donde haga falta para que las soluciones y cada alumno empiecen en una hoja nueva.</translation>
    </message>
    <message>
        <source>At most %1 pages are printed in one go.</source>
        <translation>Se imprimen como máximo %1 páginas de una vez.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>What was last saved or printed</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;What:</source>
        <translation>&amp;Qué:</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>A&amp;lumno:</translation>
    </message>
    <message>
        <source>&amp;Table:</source>
        <translation>&amp;Tabla:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>Como má&amp;ximo:</translation>
    </message>
    <message>
        <source>&amp;Only tables:</source>
        <translation>&amp;Solo las tablas:</translation>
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
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Only tables: write the tables from 1 to 20 to print, such as 2-5, 7, 10.</source>
        <translation>Solo las tablas: escribe las tablas del 1 al 20 que quieres imprimir, por ejemplo 2-5, 7, 10.</translation>
    </message>
    <message>
        <source>There are no missed questions to print.</source>
        <translation>No hay fallos que imprimir.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>%1 pupil skipped: nothing to print.</source>
        <translation>%1 alumno omitido: no hay nada que imprimir.</translation>
    </message>
    <message>
        <source>%1 pupils skipped: nothing to print.</source>
        <translation>%1 alumnos omitidos: no hay nada que imprimir.</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed or saved.</source>
        <translation>Cancelado: no se ha impreso ni guardado nada.</translation>
    </message>
    <message>
        <source>This would take %1 pages; at most %2 pages are printed in one go. Print fewer questions (At most, Only tables) or fewer pupils.</source>
        <translation>Harían falta %1 páginas; se imprimen como máximo %2 páginas de una vez. Imprime menos preguntas (Como máximo, Solo las tablas) o menos alumnos.</translation>
    </message>
    <message>
        <source>Not printed: %1 would be more than %2.</source>
        <translation>No se ha impreso: %1 serían más de %2.</translation>
    </message>
    <message>
        <source>There is nothing to print for any pupil of the class.</source>
        <translation>No hay nada que imprimir para ningún alumno de la clase.</translation>
    </message>
    <message>
        <source>Nothing to print.</source>
        <translation>No hay nada que imprimir.</translation>
    </message>
    <message>
        <source>Preparing the pages...</source>
        <translation>Preparando las páginas...</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>No se ha podido escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the file, %2 its number of pages</extracomment>
        <translation>Se ha guardado %1 (%2).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <translation>Leyendo los archivos...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was printed.</source>
        <translation>Cancelado: no se ha impreso nada.</translation>
    </message>
    <message>
        <source>Printed %1.</source>
        <translation>Impreso: %1.</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>No se ha podido imprimir nada.</translation>
    </message>
    <message>
        <source>Missed Questions of %1</source>
        <extracomment>The heading of a worksheet; %1 is the pupil</extracomment>
        <translation>Fallos de %1</translation>
    </message>
    <message>
        <source>Name: ____________________    Date: %1</source>
        <extracomment>The top of a worksheet: a line to write the name on, then the date</extracomment>
        <translation>Nombre: ____________________    Fecha: %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading above the answers of a worksheet</extracomment>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Missed questions of %1, %2</source>
        <extracomment>%1 is the pupil, %2 the date</extracomment>
        <translation>Fallos de %1, %2</translation>
    </message>
    <message>
        <source>Times Fluency of %1</source>
        <translation>Dominio de la multiplicación de %1</translation>
    </message>
    <message>
        <source>Division Fluency of %1</source>
        <translation>Dominio de la división de %1</translation>
    </message>
    <message>
        <source>Times Facts of %1</source>
        <translation>Multiplicaciones de %1</translation>
    </message>
    <message>
        <source>Division Facts of %1</source>
        <translation>Divisiones de %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how well the fact is known. %1</source>
        <translation>Primer factor en vertical, segundo factor en horizontal; cada casilla muestra lo bien que se sabe la operación. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how well the fact is known. %1</source>
        <translation>Dividendo en vertical, divisor en horizontal; cada casilla muestra lo bien que se sabe la operación. %1</translation>
    </message>
    <message>
        <source>First factor down, second factor across; each square shows how often the fact was missed. %1</source>
        <translation>Primer factor en vertical, segundo factor en horizontal; cada casilla muestra cuántas veces se ha fallado la operación. %1</translation>
    </message>
    <message>
        <source>Dividend down, divisor across; each square shows how often the fact was missed. %1</source>
        <translation>Dividendo en vertical, divisor en horizontal; cada casilla muestra cuántas veces se ha fallado la operación. %1</translation>
    </message>
    <message>
        <source>Missed questions in all: %1.  Beyond 20 (Master level): %2.  Unreadable lines: %3.</source>
        <translation>Fallos en total: %1.  Más allá del 20 (nivel Experto): %2.  Líneas ilegibles: %3.</translation>
    </message>
    <message>
        <source>In this grid: never answered %1, missed last time %2, right but slow %3, fluent %4, long-term %5.  Answers in all: %6.  Unreadable lines: %7.</source>
        <translation>En esta cuadrícula: sin responder %1, falladas la última vez %2, bien pero lentas %3, dominadas %4, a largo plazo %5.  Respuestas en total: %6.  Líneas ilegibles: %7.</translation>
    </message>
</context>
<context>
    <name>ui::ProgressGrid</name>
    <message>
        <source>Key:</source>
        <extracomment>Before the colours of a grid and what each stands for.</extracomment>
        <translation>Leyenda:</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <extracomment>A colour of the key as a screen reader names it: %1 is what the colour stands for.</extracomment>
        <translation>Leyenda: %1</translation>
    </message>
    <message>
        <source>Progress Grid</source>
        <translation>Cuadrícula de progreso</translation>
    </message>
    <message>
        <source>&amp;Pupil:</source>
        <translation>&amp;Alumno:</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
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
        <translation>Fallos: cuántas veces se ha fallado cada operación. Dominio: lo bien que se sabe cada operación.</translation>
    </message>
    <message>
        <source>Missed</source>
        <extracomment>The view that colours each fact by how often it was missed.</extracomment>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Fluency</source>
        <extracomment>The view that colours each fact by how well it is known.</extracomment>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Cuadrículas</translation>
    </message>
    <message>
        <source>Times facts: first factor down, second factor across</source>
        <translation>Multiplicaciones: primer factor en vertical, segundo factor en horizontal</translation>
    </message>
    <message>
        <source>Division facts: dividend down, divisor across</source>
        <translation>Divisiones: dividendo en vertical, divisor en horizontal</translation>
    </message>
    <message>
        <source>&amp;Times</source>
        <translation>&amp;Multiplicación</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;División</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Key: how often missed</source>
        <translation>Leyenda: cuántas veces se ha fallado</translation>
    </message>
    <message>
        <source>Key: how well known</source>
        <translation>Leyenda: lo bien que se sabe</translation>
    </message>
    <message>
        <source>Outlined: the facts the class works on.</source>
        <translation>Con borde: las operaciones que trabaja la clase.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Leyendo el archivo</translation>
    </message>
    <message>
        <source>&amp;Weeks...</source>
        <translation>&amp;Semanas...</translation>
    </message>
    <message>
        <source>Progress over weeks</source>
        <translation>Progreso por semanas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>No pupil has a missed-questions file yet.</source>
        <translation>Ningún alumno tiene todavía un archivo de fallos.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  Unreadable lines: %4.</source>
        <extracomment>%2 and %3 count the missed times and division facts beyond 20.</extracomment>
        <translation>Fallos: %1.  Más allá del 20 (nivel Experto): multiplicación %2, división %3.  Líneas ilegibles: %4.</translation>
    </message>
    <message>
        <source>Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.</source>
        <extracomment>Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.</extracomment>
        <translation>Respuestas: %1.  Dominadas %2, a largo plazo %3, bien pero lentas %4, falladas la última vez %5.  Líneas ilegibles: %6.</translation>
    </message>
</context>
<context>
    <name>ui::PupilSettingsDialog</name>
    <message>
        <source>Pupil Settings</source>
        <translation>Ajustes del alumno</translation>
    </message>
    <message>
        <source>How Tavrin works for %1. The settings are kept in the class folder beside the pupil&apos;s missed questions.</source>
        <translation>Cómo funciona Tavrin para %1. Los ajustes se guardan en la carpeta de la clase, junto a los fallos del alumno.</translation>
    </message>
    <message>
        <source>Read &amp;aloud</source>
        <translation>&amp;Leer en voz alta</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Each question and each verdict is spoken.</source>
        <translation>Se dice en voz alta cada pregunta y cada resultado.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Larger</source>
        <extracomment>A text size</extracomment>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Largest</source>
        <extracomment>A text size</extracomment>
        <translation>Muy grande</translation>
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
        <translation>Tiempo de contrarreloj por pregunta</translation>
    </message>
    <message>
        <source>No limit</source>
        <extracomment>The Timed Check gives as long as the pupil needs</extracomment>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>How long the Timed Check gives for each question.</source>
        <translation>Cuánto tiempo da la contrarreloj para cada pregunta.</translation>
    </message>
    <message>
        <source>Fluency time</source>
        <translation>Tiempo de dominio</translation>
    </message>
    <message>
        <source>A right answer within this time counts as known by heart, in Review Due Facts and the progress grid.</source>
        <translation>Una respuesta correcta dentro de este tiempo cuenta como sabida de memoria, en Repasar operaciones pendientes y en la cuadrícula de progreso.</translation>
    </message>
    <message>
        <source>Problem</source>
        <extracomment>What is wrong with the pupil&apos;s settings file</extracomment>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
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
        <translation>&amp;Tamaño del texto:</translation>
    </message>
    <message>
        <source>&amp;Check time per question:</source>
        <translation>Tiempo de contrarreloj &amp;por pregunta:</translation>
    </message>
    <message>
        <source>&amp;Fluency time:</source>
        <translation>Tiempo de &amp;dominio:</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used (%2), so the usual settings are shown. Save writes them anew.</source>
        <translation>No se ha podido usar el archivo de ajustes %1 (%2), así que se muestran los ajustes habituales. Guardar los vuelve a escribir.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1
%2</source>
        <extracomment>%1 is the settings file, %2 why it could not be written</extracomment>
        <translation>No se han podido guardar los ajustes:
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
        <translation>El idioma del ordenador</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Reading aloud is silent on this computer: it has no speech engine or no sound it can use.</source>
        <translation>Leer en voz alta no suena en este ordenador: no tiene motor de voz o no tiene sonido que pueda usar.</translation>
    </message>
</context>
<context>
    <name>ui::Table</name>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Select Number</source>
        <translation>Elige un número</translation>
    </message>
    <message>
        <source> Select table to show   </source>
        <translation> Elige la tabla que quieres ver   </translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Select Number </source>
        <translation>Elige un número </translation>
    </message>
</context>
<context>
    <name>ui::TallyReader</name>
    <message>
        <source>Reading the missed questions...</source>
        <translation>Leyendo los fallos...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Practise Missed Questions</source>
        <translation>Practicar los fallos</translation>
    </message>
    <message>
        <source>Reading the missed questions</source>
        <translation>Leyendo los fallos</translation>
    </message>
</context>
<context>
    <name>ui::TimedCheckDialog</name>
    <message>
        <source>Question</source>
        <extracomment>The page that shows the question being asked</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Prepárate...</translation>
    </message>
    <message>
        <source>Your &amp;answer:</source>
        <translation>Tu &amp;respuesta:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Tu puntuación</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Tus respuestas</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Column header: right, wrong or no answer</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column header: the time the question took</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Practise the &amp;Missed Ones</source>
        <translation>Practicar las &amp;falladas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Sin límite de tiempo</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Quedan %1 s</translation>
    </message>
    <message>
        <source>Your score: %1 out of %2</source>
        <translation>Tu puntuación: %1 de %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <extracomment>The result of a question at the end of the check</extracomment>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>right</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>The time a question took; %1 is a number of seconds such as 2.5</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>What a screen reader says for an answer cell left empty</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <translation>Contrarreloj</translation>
    </message>
    <message>
        <source>Stop the check? It will not be scored.</source>
        <translation>¿Quieres parar la contrarreloj? No se puntuará.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3</source>
        <extracomment>A question of the Timed Check as a sentence: %1 is its number, %2 the number of questions, %3 the question (&quot;7 times 8&quot;)</extracomment>
        <translation>Pregunta %1 de %2: %3</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <extracomment>Said by a screen reader during a question of the Timed Check; %1 is a number of seconds</extracomment>
        <translation>Segundos restantes: %1</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <extracomment>A fact with its answer in the Timed Check&apos;s results, such as &quot;7 times 8 is 56&quot;</extracomment>
        <translation>%1 es igual a %2</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <extracomment>The facts answered wrong in the Timed Check; %1 lists them</extracomment>
        <translation>Mal: %1.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <extracomment>The facts left unanswered in the Timed Check; %1 lists them</extracomment>
        <translation>Sin respuesta: %1.</translation>
    </message>
</context>
<context>
    <name>ui::WeeklyProgressDialog</name>
    <message>
        <source>Progress Over Weeks</source>
        <translation>Progreso por semanas</translation>
    </message>
    <message>
        <source>No answers have been logged yet.</source>
        <translation>Todavía no se ha registrado ninguna respuesta.</translation>
    </message>
    <message>
        <source>Week starting</source>
        <extracomment>Column title: the Monday of the week.</extracomment>
        <translation>Semana del</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>Column title: the answers of the week.</extracomment>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>Column title: the answers of the week that were right.</extracomment>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Share right</source>
        <extracomment>Column title: the percentage of the week&apos;s answers that were right.</extracomment>
        <translation>% de aciertos</translation>
    </message>
    <message>
        <source>Facts fluent</source>
        <extracomment>Column title: the facts known by heart at the end of the week.</extracomment>
        <translation>Operaciones dominadas</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Tiempo mediano de respuesta</translation>
    </message>
    <message>
        <source>Timed Check</source>
        <extracomment>Column title: the week&apos;s Timed Check, right of asked.</extracomment>
        <translation>Contrarreloj</translation>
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
        <translation>Las %1 semanas más recientes de %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the chart writes the Monday of a week under its bar (a QDate format: &quot;5 Jan&quot;).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Week starting (%1)</source>
        <extracomment>%1 is a year.</extracomment>
        <translation>Semana del (%1)</translation>
    </message>
    <message>
        <source>Week starting (%1 to %2)</source>
        <translation>Semana del (%1 a %2)</translation>
    </message>
    <message>
        <source>Answers, facts fluent</source>
        <translation>Respuestas, operaciones dominadas</translation>
    </message>
    <message>
        <source>Share right (%)</source>
        <translation>Aciertos (%)</translation>
    </message>
    <message>
        <source>Progress Over Weeks of %1</source>
        <extracomment>The printed heading: &quot;Progress Over Weeks of&quot; a pupil&apos;s name.</extracomment>
        <translation>Progreso por semanas de %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Weeks starting %1 to %2, Monday to Sunday; printed %3</source>
        <extracomment>%1 and %2 are the Mondays of the first and last weeks, %3 the day of printing.</extracomment>
        <translation>Semanas del %1 al %2, de lunes a domingo; impreso el %3</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <extracomment>The subtitle of a page the table of weeks goes on to.</extracomment>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Pupil: %1</source>
        <translation>Alumno: %1</translation>
    </message>
    <message>
        <source>Chart of answers, share right and facts fluent by week</source>
        <translation>Gráfico de respuestas, porcentaje de aciertos y operaciones dominadas por semana</translation>
    </message>
    <message>
        <source>The table of weeks holds the same figures.</source>
        <translation>La tabla de semanas contiene las mismas cifras.</translation>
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
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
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
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>no answers</source>
        <translation>sin respuestas</translation>
    </message>
    <message>
        <source>no check</source>
        <translation>sin contrarreloj</translation>
    </message>
    <message>
        <source>A fact is fluent once its two newest answers were right, each within %1.</source>
        <extracomment>%1 is the pupil&apos;s fluency time in seconds.</extracomment>
        <translation>Una operación está dominada cuando sus dos respuestas más recientes han sido correctas, cada una en %1 como máximo.</translation>
    </message>
    <message>
        <source>No answers have been logged since the log was last compacted.</source>
        <translation>No se ha registrado ninguna respuesta desde la última vez que se compactó el registro.</translation>
    </message>
    <message>
        <source>Answers from before the log was last compacted count toward the facts fluent, but toward no week&apos;s answers.</source>
        <translation>Las respuestas anteriores a la última compactación del registro cuentan para las operaciones dominadas, pero no para las respuestas de ninguna semana.</translation>
    </message>
    <message>
        <source>Unreadable lines: %1.</source>
        <translation>Líneas ilegibles: %1.</translation>
    </message>
    <message>
        <source>The answer log could not be read to its end.</source>
        <translation>No se ha podido leer el registro de respuestas hasta el final.</translation>
    </message>
    <message>
        <source>The answer log could not be read:</source>
        <translation>No se ha podido leer el registro de respuestas:</translation>
    </message>
    <message>
        <source>The PDF file could not be saved:</source>
        <translation>No se ha podido guardar el archivo PDF:</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se han podido dibujar las páginas</translation>
    </message>
    <message>
        <source>Saved %1 (1 page).</source>
        <translation>Se ha guardado %1 (1 página).</translation>
    </message>
    <message>
        <source>Saved %1 (%2 pages).</source>
        <translation>Se ha guardado %1 (%2 páginas).</translation>
    </message>
    <message>
        <source>The CSV file could not be saved:</source>
        <translation>No se ha podido guardar el archivo CSV:</translation>
    </message>
    <message>
        <source>Exported %1 (1 week).</source>
        <translation>Se ha exportado %1 (1 semana).</translation>
    </message>
    <message>
        <source>Exported %1 (%2 weeks).</source>
        <translation>Se ha exportado %1 (%2 semanas).</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Nothing could be printed.</source>
        <translation>No se ha podido imprimir nada.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Se ha impreso 1 página.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Se han impreso %1 páginas.</translation>
    </message>
</context>
<context>
    <name>ui::frmLogin</name>
    <message>
        <source>Please Enter First Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source> Only 8 letters allowed </source>
        <translation> Máximo 8 letras </translation>
    </message>
    <message>
        <source>Enter First Name. If There Are More Than 1 With The Same First Name Then Use Last Initial Also.. Example: DanaK... Only 8 Letters Allowed</source>
        <translation>Escribe tu nombre. Si hay más de uno con el mismo nombre, añade también la inicial del apellido. Ejemplo: DanaK... Máximo 8 letras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Must Enter First Name, try again!</source>
        <translation>¡Tienes que escribir tu nombre! Inténtalo otra vez.</translation>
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
        <translation>Programa de práctica de tablas Vantro y  (profesorado: nadie está practicando)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  (read-only: nobody is practising)</source>
        <translation>Programa de práctica de tablas Vantro y  (solo lectura: nadie está practicando)</translation>
    </message>
    <message>
        <source>Vantro Tables Practice Demo Program And  *%1*  Is Practicing</source>
        <extracomment>The main window&apos;s title while a pupil practises; %1 is the pupil&apos;s name.</extracomment>
        <translation>Programa de práctica de tablas Vantro y  *%1*  está practicando</translation>
    </message>
    <message>
        <source> No Missed Questions to Show...</source>
        <translation> No hay fallos que mostrar...</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Expected answer %1</source>
        <extracomment>Said by a screen reader as the expected answer shows; %1 is the answer.</extracomment>
        <translation>La respuesta correcta es %1</translation>
    </message>
    <message>
        <source>Practice mode</source>
        <translation>Modo de práctica</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Bien:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Mal:</translation>
    </message>
    <message>
        <source> Click to show missed questions  </source>
        <translation> Haz clic para ver los fallos  </translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Acierto:</translation>
    </message>
    <message>
        <source>Select Difficulty Level</source>
        <translation>Elige la dificultad</translation>
    </message>
    <message>
        <source>Select Number Table To Use &gt;&gt;&gt;&gt;</source>
        <translation>Elige la tabla que quieres &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Enter Answer</source>
        <translation>Escribe</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View Missed Questions</source>
        <translation>Ver los &amp;fallos</translation>
    </message>
    <message>
        <source>&amp;Exit Program</source>
        <translation>&amp;Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;Times Tables</source>
        <translation>Tablas de &amp;multiplicar</translation>
    </message>
    <message>
        <source>Pick Random Times</source>
        <translation>Multiplicaciones al azar</translation>
    </message>
    <message>
        <source>&amp;Division Tables</source>
        <translation>Tablas de &amp;dividir</translation>
    </message>
    <message>
        <source>Pick Random Division</source>
        <translation>Divisiones al azar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>&amp;Usuarios</translation>
    </message>
    <message>
        <source>&amp;Login as new user</source>
        <translation>&amp;Entrar como usuario nuevo</translation>
    </message>
    <message>
        <source>List &amp;Current Users</source>
        <translation>Lista de usuarios a&amp;ctuales</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Times practice</source>
        <translation>Práctica de multiplicar</translation>
    </message>
    <message>
        <source>Division practice</source>
        <translation>Práctica de dividir</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>First factor</source>
        <translation>Primer factor</translation>
    </message>
    <message>
        <source>Second factor</source>
        <translation>Segundo factor</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Expected answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Next question key</source>
        <translation>Tecla de siguiente pregunta</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Caja de la división</translation>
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
        <translation>Práctica de tablas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>ui::frmMissed</name>
    <message>
        <source>All Missed Questions</source>
        <translation>Todos los fallos</translation>
    </message>
</context>
<context>
    <name>ui::frmUsers</name>
    <message>
        <source>Current Users</source>
        <translation>Usuarios actuales</translation>
    </message>
    <message>
        <source> Select name to View/Delete </source>
        <translation> Elige un nombre: ver/borrar </translation>
    </message>
</context>
</TS>
