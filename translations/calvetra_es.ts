<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Calvetra</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the command&apos;s name.</extracomment>
        <translation>Pruebe «%1 --help» para obtener más información.
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About picture</source>
        <translation>Imagen «Acerca de»</translation>
    </message>
    <message>
        <source>About Calvetra</source>
        <translation>Acerca de Calvetra</translation>
    </message>
    <message>
        <source>A knight&apos;s-tour puzzle for the desktop</source>
        <translation>Un rompecabezas del recorrido del caballo para el escritorio</translation>
    </message>
    <message>
        <source>This software and the accompanying files are provided &quot;as is&quot; and without warranties as to performance of the software and the accompanying files or any other warranties whether expressed or implied.  No warranty of fitness for a particular purpose is offered.</source>
        <translation>Este software y los archivos que lo acompañan se proporcionan «tal cual», sin garantías en cuanto al rendimiento del software y de los archivos que lo acompañan ni ninguna otra garantía, expresa o implícita.  No se ofrece ninguna garantía de idoneidad para un fin determinado.</translation>
    </message>
    <message>
        <source>You Win! picture</source>
        <translation>Imagen «¡Victoria!»</translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation>¡Victoria!</translation>
    </message>
    <message>
        <source>Calvetra Chessboards (*.chessboard;*.che)|*.chessboard;*.che|All Files (*.*)|*.*</source>
        <translation>Tableros de Calvetra (*.chessboard;*.che)|*.chessboard;*.che|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Your chessboard was not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Su tablero no se guardó en «%1» debido al siguiente error:</translation>
    </message>
    <message>
        <source>Calvetra Games (*.knight;*.kni)|*.knight;*.kni|All Files (*.*)|*.*</source>
        <translation>Partidas de Calvetra (*.knight;*.kni)|*.knight;*.kni|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open Game?</source>
        <translation>¿Abrir una partida?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you want to open a game?</source>
        <translation>Su partida actual no ha terminado. ¿Quiere abrir una partida?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partida terminada</translation>
    </message>
    <message>
        <source>This game is over. Do you want to watch a replay of it instead?</source>
        <translation>Esta partida ya ha terminado. ¿Prefiere ver su repetición?</translation>
    </message>
    <message>
        <source>This is not a Calvetra Game File!</source>
        <translation>¡Esto no es un archivo de partida de Calvetra!</translation>
    </message>
    <message>
        <source>Your file could not be opened due to the following error:</source>
        <translation>Su archivo no se pudo abrir debido al siguiente error:</translation>
    </message>
    <message>
        <source>View &amp;Replay</source>
        <translation>Ver la &amp;repetición</translation>
    </message>
    <message>
        <source>&amp;Submit to Scores</source>
        <translation>&amp;Anotar la puntuación</translation>
    </message>
    <message>
        <source>Congratulations, you have mastered Calvetra.</source>
        <translation>Enhorabuena: ha dominado Calvetra.</translation>
    </message>
    <message>
        <source>Sorry, there are no more valid moves.</source>
        <translation>Lo siento, no quedan jugadas válidas.</translation>
    </message>
    <message>
        <source>There are no more valid moves.</source>
        <translation>No quedan jugadas válidas.</translation>
    </message>
    <message>
        <source>It is a closed tour: the knight could jump back to where it began.</source>
        <translation>Es un recorrido cerrado: el caballo podría volver de un salto a la casilla donde empezó.</translation>
    </message>
    <message>
        <source>New Game?</source>
        <translation>¿Nueva partida?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you want to start a new game?</source>
        <translation>Su partida actual no ha terminado. ¿Quiere empezar una nueva partida?</translation>
    </message>
    <message>
        <source>Restart?</source>
        <translation>¿Reiniciar?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this game?</source>
        <translation>¿Seguro que quiere reiniciar esta partida?</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Move History</source>
        <translation>Historial de jugadas</translation>
    </message>
    <message>
        <source>Command History</source>
        <translation>Historial de órdenes</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Deshacer/Rehacer</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy &amp;Moves to Clipboard</source>
        <translation>Copiar las &amp;jugadas al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Save Moves to File...</source>
        <translation>&amp;Guardar las jugadas en un archivo...</translation>
    </message>
    <message>
        <source>&amp;Print Moves on Default Printer</source>
        <translation>&amp;Imprimir las jugadas en la impresora predeterminada</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Texto enriquecido RTF (*.rtf)|*.rtf|Texto sin formato (*.txt)|*.txt|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Your document was not printed due to the following error:</source>
        <translation>Su documento no se imprimió debido al siguiente error:</translation>
    </message>
    <message>
        <source>Chessboard</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, move %3</source>
        <extracomment>A move as a screen reader speaks it: the square, &quot;knight&quot;, the move&apos;s number.</extracomment>
        <translation>%1, %2, jugada %3</translation>
    </message>
    <message>
        <source>%1: no jump</source>
        <extracomment>A refused square as a screen reader speaks it: &quot;D7: no jump&quot;.</extracomment>
        <translation>%1: sin salto</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>visited, move </source>
        <extracomment>A square&apos;s state for a screen reader, followed by the move&apos;s number: &quot;visited, move 3&quot;.</extracomment>
        <translation>visitada, jugada </translation>
    </message>
    <message>
        <source>open jump</source>
        <translation>salto posible</translation>
    </message>
    <message>
        <source>unvisited</source>
        <translation>sin visitar</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>¿Salir?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you really want to exit?</source>
        <translation>Su partida actual no ha terminado. ¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>Tour St&amp;atus</source>
        <translation>&amp;Estado del recorrido</translation>
    </message>
    <message>
        <source>Hint?</source>
        <translation>¿Pista?</translation>
    </message>
    <message>
        <source>A game in which a hint is taken does not go to the score lists. Show a hint?</source>
        <translation>Una partida en la que se pide una pista no entra en las listas de puntuaciones. ¿Mostrar una pista?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>No full tour can be completed from here.</source>
        <translation>Desde aquí ya no se puede completar un recorrido entero.</translation>
    </message>
    <message>
        <source>The last position from which one could was after move %1. Take the moves back to it?</source>
        <translation>Todavía era posible tras la jugada&#xa0;%1. ¿Deshacer las jugadas hasta ese punto?</translation>
    </message>
    <message>
        <source>The last position from which one could was after move %1. Take the last move back?</source>
        <translation>Todavía era posible tras la jugada&#xa0;%1. ¿Deshacer la última jugada?</translation>
    </message>
    <message>
        <source>No earlier position of this game had one either.</source>
        <translation>Tampoco era posible en ninguna posición anterior de esta partida.</translation>
    </message>
    <message>
        <source>No hint could be found in time.</source>
        <translation>No se encontró ninguna pista a tiempo.</translation>
    </message>
    <message>
        <source>A full tour is still possible.</source>
        <translation>Todavía es posible un recorrido completo.</translation>
    </message>
    <message>
        <source>The full tour is complete.</source>
        <translation>El recorrido completo está terminado.</translation>
    </message>
    <message>
        <source>No full tour is possible any more (since move %1).</source>
        <translation>Ya no es posible un recorrido completo (desde la jugada&#xa0;%1).</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Tour Status</source>
        <translation>Estado del recorrido</translation>
    </message>
    <message>
        <source>Show &amp;Why</source>
        <translation>Mostrar el &amp;porqué</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Señalado en el tablero: %1.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Calvetra Help</source>
        <translation>Ayuda de Calvetra</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No se encontró</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation>No hay ninguna impresora predeterminada instalada</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>No se pudo iniciar la impresora</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se encontró el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The print job could not be completed</source>
        <translation>No se pudo completar el trabajo de impresión</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>Ir al &amp;final</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Advance</source>
        <translation>&amp;Avanzar</translation>
    </message>
    <message>
        <source> Advancement: </source>
        <translation> Modo de avance: </translation>
    </message>
    <message>
        <source>A&amp;utomatic</source>
        <translation>A&amp;utomático</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Seek:</source>
        <translation>Ir a la jugada:</translation>
    </message>
    <message>
        <source> sec.</source>
        <extracomment>After the replay&apos;s delay, a number such as &quot;1.5&quot;: &quot;1.5 sec.&quot;.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>End Replay</source>
        <translation>Fin de la repetición</translation>
    </message>
    <message>
        <source>Would you like to skip to the end?</source>
        <translation>¿Quiere saltar hasta el final?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Game Over...</source>
        <translation>Partida terminada...</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>&amp;Deshacer la última jugada</translation>
    </message>
    <message>
        <source>Scores picture</source>
        <translation>Imagen de las puntuaciones</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Score list</source>
        <translation>Lista de puntuaciones</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>No Scores Yet</source>
        <translation>Aún no hay puntuaciones</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Escriba su nombre, por favor.</translation>
    </message>
    <message>
        <source>Aren&apos;t you forgetting something?</source>
        <translation>¿No se le olvida algo?</translation>
    </message>
    <message>
        <source>Rank %1: %2 moves in %3</source>
        <translation>Puesto %1: %2 jugadas en %3</translation>
    </message>
    <message>
        <source>&amp;View Replay</source>
        <translation>&amp;Ver la repetición</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Your score was not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Su puntuación no se guardó en «%1» debido al siguiente error:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones (33 casillas o más)</translation>
    </message>
    <message>
        <source>Low Scores</source>
        <translation>Mejores puntuaciones (menos de 33 casillas)</translation>
    </message>
    <message>
        <source> Starting Position: </source>
        <translation> Casilla inicial: </translation>
    </message>
    <message>
        <source> Chessboard: </source>
        <translation> Tablero: </translation>
    </message>
    <message>
        <source> Highlight: </source>
        <translation> Resaltado: </translation>
    </message>
    <message>
        <source> Program: </source>
        <translation> Programa: </translation>
    </message>
    <message>
        <source>&amp;Above Position</source>
        <translation>Casilla de &amp;arriba</translation>
    </message>
    <message>
        <source>&amp;Chosen Positon</source>
        <translation>Casilla &amp;elegida</translation>
    </message>
    <message>
        <source>&amp;Random Positon</source>
        <translation>Casilla al a&amp;zar</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>Cursor &amp;Position</source>
        <translation>&amp;Posición del cursor</translation>
    </message>
    <message>
        <source>Valid &amp;Moves Only</source>
        <translation>Solo &amp;jugadas válidas</translation>
    </message>
    <message>
        <source>Use &amp;Images</source>
        <translation>Usar &amp;imágenes</translation>
    </message>
    <message>
        <source>Defa&amp;ult Configuration</source>
        <translation>Configuración pre&amp;determinada</translation>
    </message>
    <message>
        <source>Clear &amp;Score Lists</source>
        <translation>Borrar las listas de p&amp;untuaciones</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Colores del sistema</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Opciones de las imágenes</translation>
    </message>
    <message>
        <source>Frame &amp;Width...</source>
        <translation>&amp;Anchura del marco...</translation>
    </message>
    <message>
        <source>&amp;Borders</source>
        <translation>&amp;Bordes</translation>
    </message>
    <message>
        <source>Starting square board</source>
        <translation>Tablero de la casilla inicial</translation>
    </message>
    <message>
        <source>&amp;Stretch Images</source>
        <translation>&amp;Estirar las imágenes</translation>
    </message>
    <message>
        <source>C&amp;enter Images</source>
        <translation>&amp;Centrar las imágenes</translation>
    </message>
    <message>
        <source>Enter the frame width (in pixels).</source>
        <translation>Escriba la anchura del marco (en píxeles).</translation>
    </message>
    <message>
        <source>Valid numbers are between 0 and</source>
        <extracomment>Followed by a blank, the largest width and a full stop.</extracomment>
        <translation>Los números válidos van de 0 a</translation>
    </message>
    <message>
        <source>The default value is</source>
        <extracomment>Followed by a blank, the default width and a full stop.</extracomment>
        <translation>El valor predeterminado es</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra de desplazamiento</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Active Window Title Bar</source>
        <translation>Barra de título de la ventana activa</translation>
    </message>
    <message>
        <source>Inactive Window Title Bar </source>
        <translation>Barra de título de la ventana inactiva </translation>
    </message>
    <message>
        <source>Menu Bar </source>
        <translation>Barra de menús </translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fondo de las ventanas</translation>
    </message>
    <message>
        <source>Window Frame </source>
        <translation>Marco de las ventanas </translation>
    </message>
    <message>
        <source>Menu Text </source>
        <translation>Texto de los menús </translation>
    </message>
    <message>
        <source>Window Text </source>
        <translation>Texto de las ventanas </translation>
    </message>
    <message>
        <source>Title Bar Text </source>
        <translation>Texto de la barra de título </translation>
    </message>
    <message>
        <source>Active Window Border </source>
        <translation>Borde de la ventana activa </translation>
    </message>
    <message>
        <source>Inactive Window Border </source>
        <translation>Borde de la ventana inactiva </translation>
    </message>
    <message>
        <source>Application Background </source>
        <translation>Fondo de la aplicación </translation>
    </message>
    <message>
        <source>Highlight </source>
        <translation>Selección </translation>
    </message>
    <message>
        <source>Highlight Text </source>
        <translation>Texto seleccionado </translation>
    </message>
    <message>
        <source>3-D Face </source>
        <translation>Cara 3D </translation>
    </message>
    <message>
        <source>3-D Shadow </source>
        <translation>Sombra 3D </translation>
    </message>
    <message>
        <source>Disabled Text </source>
        <translation>Texto desactivado </translation>
    </message>
    <message>
        <source>Button Text </source>
        <translation>Texto de los botones </translation>
    </message>
    <message>
        <source>Inactive Window Title Bar Text </source>
        <translation>Texto de la barra de título inactiva </translation>
    </message>
    <message>
        <source>3-D Highlight </source>
        <translation>Reflejo 3D </translation>
    </message>
    <message>
        <source>3-D Dark Shadow </source>
        <translation>Sombra oscura 3D </translation>
    </message>
    <message>
        <source>3-D Light Shadow</source>
        <translation>Sombra clara 3D</translation>
    </message>
    <message>
        <source>ToolTip Text </source>
        <translation>Texto de las sugerencias </translation>
    </message>
    <message>
        <source>ToolTip Background </source>
        <translation>Fondo de las sugerencias </translation>
    </message>
    <message>
        <source>&amp;Light Color...</source>
        <translation>Casillas c&amp;laras...</translation>
    </message>
    <message>
        <source>&amp;Light Image...</source>
        <translation>Casillas c&amp;laras...</translation>
    </message>
    <message>
        <source>&amp;Dark Color...</source>
        <translation>Casillas &amp;oscuras...</translation>
    </message>
    <message>
        <source>&amp;Dark Image...</source>
        <translation>Casillas &amp;oscuras...</translation>
    </message>
    <message>
        <source>&amp;Visited Color...</source>
        <translation>Casillas &amp;visitadas...</translation>
    </message>
    <message>
        <source>&amp;Visited Image...</source>
        <translation>Casillas &amp;visitadas...</translation>
    </message>
    <message>
        <source>&amp;Knight Color...</source>
        <translation>&amp;Caballo...</translation>
    </message>
    <message>
        <source>&amp;Knight Image...</source>
        <translation>&amp;Caballo...</translation>
    </message>
    <message>
        <source>&amp;Highlight Color...</source>
        <translation>&amp;Resaltado...</translation>
    </message>
    <message>
        <source>&amp;Highlight Image...</source>
        <translation>&amp;Resaltado...</translation>
    </message>
    <message>
        <source>&amp;Frame Color...</source>
        <translation>&amp;Marco...</translation>
    </message>
    <message>
        <source>&amp;Frame Image...</source>
        <translation>&amp;Marco...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the default configuration?</source>
        <translation>¿Seguro que quiere restablecer la configuración predeterminada?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the score lists?</source>
        <translation>¿Seguro que quiere borrar las listas de puntuaciones?</translation>
    </message>
    <message>
        <source>All Readable Images|*.bmp; *.dib; *.rle; *.jpg; *.jpeg; *.gif; *.png; *.ico; *.cur|Web Images (*.jpg;*.jpeg;*.gif)|*.jpg; *.jpeg; *.gif|PNG Images (*.png)|*.png|Icons (*.ico;*.cur)|*.ico; *.cur|Windows Images (*.bmp;*.dib;*.rle)|*.bmp; *.dib; *.rle|All Files (*.*)|*.*</source>
        <translation>Todas las imágenes legibles|*.bmp; *.dib; *.rle; *.jpg; *.jpeg; *.gif; *.png; *.ico; *.cur|Imágenes web (*.jpg;*.jpeg;*.gif)|*.jpg; *.jpeg; *.gif|Imágenes PNG (*.png)|*.png|Iconos (*.ico;*.cur)|*.ico; *.cur|Imágenes de Windows (*.bmp;*.dib;*.rle)|*.bmp; *.dib; *.rle|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Anchura del marco</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source> Knight: </source>
        <translation> Caballo: </translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Controles: </translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Jugada:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Casilla:</translation>
    </message>
    <message>
        <source>Your file was not saved due to the following error:</source>
        <translation>Su archivo no se guardó debido al siguiente error:</translation>
    </message>
    <message>
        <source>Your settings were not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Su configuración no se guardó en «%1» debido al siguiente error:</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Demasiados archivos</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <source>Sorry...</source>
        <translation>Lo sentimos...</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Otro programa está usando el archivo.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source> Refresh: </source>
        <translation> Actualización: </translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Backtrack</source>
        <translation>&amp;Retroceder</translation>
    </message>
    <message>
        <source>Tested:</source>
        <translation>Probadas:</translation>
    </message>
    <message>
        <source>On Every Move</source>
        <translation>En cada jugada</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>The solver&apos;s refresh rate: &quot;Every&quot;, a blank, a number, &quot; Moves&quot; (&quot;Every 1000 Moves&quot;).</extracomment>
        <translation>Cada</translation>
    </message>
    <message>
        <source> Moves</source>
        <extracomment>The solver&apos;s refresh rate: &quot;Every&quot;, a blank, a number, &quot; Moves&quot; (&quot;Every 1000 Moves&quot;).</extracomment>
        <translation> jugadas</translation>
    </message>
    <message>
        <source>No Solution</source>
        <translation>Sin solución</translation>
    </message>
    <message>
        <source>At the current position, there is no solution to this game.<byte value="xd"/>
Undo a few moves and try solving again.</source>
        <translation>En la posición actual, esta partida no tiene solución.<byte value="xd"/>
Deshaga unas cuantas jugadas e intente resolverla de nuevo.</translation>
    </message>
    <message>
        <source>Solved Successfully</source>
        <translation>Resuelta con éxito</translation>
    </message>
    <message>
        <source>The game has been solved!</source>
        <translation>¡La partida se ha resuelto!</translation>
    </message>
    <message>
        <source>Stopped at move %1</source>
        <translation>Detenida en la jugada&#xa0;%1</translation>
    </message>
    <message>
        <source>Backtrack?</source>
        <translation>¿Retroceder?</translation>
    </message>
    <message>
        <source>Do you want to backtrack before closing?</source>
        <translation>¿Quiere deshacer las jugadas de la búsqueda antes de cerrar?</translation>
    </message>
    <message>
        <source>Solve?</source>
        <translation>¿Resolver?</translation>
    </message>
    <message>
        <source>You have made less than 40 moves before choosing Solve.<byte value="xd"/>
It may take several hours, or even days, to test for a solution.<byte value="xd"/>
It is recommended that you use the &quot;Solve&quot; feature only with games that<byte value="xd"/>
have 40 or more completed moves.  Proceed?</source>
        <translation>Ha hecho menos de 40 jugadas antes de elegir Resolver.<byte value="xd"/>
Buscar una solución puede llevar varias horas, o incluso días.<byte value="xd"/>
Se recomienda usar la función «Resolver» solo con partidas que<byte value="xd"/>
tengan 40 jugadas o más.  ¿Continuar?</translation>
    </message>
    <message>
        <source>The knight has no jump left.</source>
        <translation>Al caballo no le queda ningún salto.</translation>
    </message>
    <message>
        <source>%1 can no longer be reached.</source>
        <translation>Ya no se puede llegar a %1.</translation>
    </message>
    <message>
        <source>%1 have one way in each; only the last square of a tour may have one.</source>
        <translation>%1 tienen un solo acceso cada una; solo la última casilla de un recorrido puede tener uno.</translation>
    </message>
    <message>
        <source>%1 is cut off from the knight.</source>
        <translation>%1 queda aislada del caballo.</translation>
    </message>
    <message>
        <source>%1 are cut off from the knight.</source>
        <translation>%1 quedan aisladas del caballo.</translation>
    </message>
    <message>
        <source>%1 is cut off from the other unvisited squares; the knight can visit only one part.</source>
        <translation>%1 queda aislada de las demás casillas sin visitar; el caballo solo puede visitar una parte.</translation>
    </message>
    <message>
        <source>%1 are cut off from the other unvisited squares; the knight can visit only one part.</source>
        <translation>%1 quedan aisladas de las demás casillas sin visitar; el caballo solo puede visitar una parte.</translation>
    </message>
    <message>
        <source>%1 light and %2 dark squares are left; the knight changes colour at every jump, so it cannot visit them all.</source>
        <translation>Quedan %1 casillas claras y %2 oscuras; el caballo cambia de color en cada salto, así que no puede visitarlas todas.</translation>
    </message>
    <message>
        <source>Every way on runs into a dead end.</source>
        <translation>Todos los caminos llevan a un callejón sin salida.</translation>
    </message>
    <message>
        <source>Move %1 left the knight no jump.</source>
        <translation>La jugada&#xa0;%1 dejó al caballo sin saltos.</translation>
    </message>
    <message>
        <source>Move %1 left %2 no way in.</source>
        <translation>Tras la jugada&#xa0;%1 ningún camino lleva ya a %2.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in.</source>
        <translation>La jugada&#xa0;%1 dejó un solo acceso a %2.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in each.</source>
        <translation>La jugada&#xa0;%1 dejó un solo acceso a cada una de las casillas %2.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the knight.</source>
        <translation>La jugada&#xa0;%1 aisló %2 del caballo.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the other unvisited squares.</source>
        <translation>La jugada&#xa0;%1 aisló %2 de las demás casillas sin visitar.</translation>
    </message>
    <message>
        <source>Move %1 left %2 light and %3 dark squares.</source>
        <translation>La jugada&#xa0;%1 dejó %2 casillas claras y %3 oscuras.</translation>
    </message>
    <message>
        <source>After move %1 every way on runs into a dead end.</source>
        <translation>Tras la jugada&#xa0;%1 todos los caminos llevan a un callejón sin salida.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 other squares</source>
        <translation>otras %1 casillas</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value</source>
        <extracomment>%1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: la opción «%2» necesita un valor</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: opción desconocida «%2»</translation>
    </message>
    <message>
        <source>%1: not a game file, ignored: &apos;%2&apos; (a game file&apos;s name ends in .knight)
</source>
        <extracomment>%1 is the command&apos;s name, %2 the ignored arguments.</extracomment>
        <translation>%1: no es un archivo de partida, se ignora: «%2» (el nombre de un archivo de partida termina en .knight)
</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which already exists.
Do you want to replace it?</source>
        <translation>%1 es un enlace a %2, que ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>Do you want to try saving your score again?</source>
        <translation>¿Quiere intentar guardar de nuevo su puntuación?</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>Open jumps: %1.</source>
        <extracomment>Said by the S key: the squares the knight can jump to, &quot;C5, D6, F6&quot;.</extracomment>
        <translation>Saltos posibles: %1.</translation>
    </message>
    <message>
        <source>No open jumps.</source>
        <extracomment>Said by the S key when the knight has no jump left (or is not on the board yet).</extracomment>
        <translation>No hay saltos posibles.</translation>
    </message>
    <message>
        <source>Move %1, time %2</source>
        <extracomment>Said by the T key: the move&apos;s number and the game&apos;s time (&quot;Move 5, time 0:01:23.4&quot;).</extracomment>
        <translation>Jugada %1, tiempo %2</translation>
    </message>
    <message>
        <source>Last moves: %1.</source>
        <extracomment>Said by the R key: the last moves, oldest first (&quot;Last moves: 3 B3, 4 D2, 5 C4.&quot;).</extracomment>
        <translation>Últimas jugadas: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One of the last moves: its number and its square (&quot;5 C4&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No moves yet.</source>
        <extracomment>Said by the R key before the first square is chosen.</extracomment>
        <translation>Todavía no hay jugadas.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <extracomment>Said by Backspace when there is no move to take back (on the first square).</extracomment>
        <translation>No hay ninguna jugada que deshacer.</translation>
    </message>
    <message>
        <source>%1: edge of the board</source>
        <extracomment>Said by an arrow key that would leave the board: the square the cursor stays on.</extracomment>
        <translation>%1: borde del tablero</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Spoken when Tab reaches a link of the help page (%1 the link&apos;s text).</extracomment>
        <translation>Enlace: %1</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <extracomment>Spoken on every step and seek of a replay: the move&apos;s number and its square (&quot;Move 2: B6&quot;).</extracomment>
        <translation>Jugada %1: %2</translation>
    </message>
    <message>
        <source>%1 %2, %3 moves, %4</source>
        <extracomment>A row of the score list as a screen reader speaks it: rank (&quot;1.&quot;), name, moves, time.</extracomment>
        <translation>%1 %2, %3 jugadas, %4</translation>
    </message>
    <message>
        <source>%1: no display to show the game on: DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) must name a running desktop
</source>
        <extracomment>%1 is the command&apos;s name. DISPLAY and WAYLAND_DISPLAY are the variables&apos; names and stay.</extracomment>
        <translation>%1: no hay pantalla donde mostrar el juego: DISPLAY (X11) o WAYLAND_DISPLAY (Wayland) debe nombrar un escritorio en marcha
</translation>
    </message>
    <message>
        <source>%1 has a single way in, so a tour would have to end there; but from here a tour ends on a dark square.</source>
        <translation>%1 tiene un solo acceso, así que un recorrido tendría que terminar allí; pero desde aquí un recorrido termina en una casilla oscura.</translation>
    </message>
    <message>
        <source>%1 has a single way in, so a tour would have to end there; but from here a tour ends on a light square.</source>
        <translation>%1 tiene un solo acceso, así que un recorrido tendría que terminar allí; pero desde aquí un recorrido termina en una casilla clara.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in, on a square of the wrong colour to be last.</source>
        <translation>La jugada&#xa0;%1 dejó un solo acceso a %2, una casilla del color equivocado para ser la última.</translation>
    </message>
    <message>
        <source>The piece has no jump left.</source>
        <translation>A la pieza no le queda ningún salto.</translation>
    </message>
    <message>
        <source>%1 is cut off from the piece.</source>
        <translation>%1 queda aislada de la pieza.</translation>
    </message>
    <message>
        <source>%1 are cut off from the piece.</source>
        <translation>%1 quedan aisladas de la pieza.</translation>
    </message>
    <message>
        <source>%1 is cut off from the other unvisited squares; the piece can visit only one part.</source>
        <translation>%1 queda aislada de las demás casillas sin visitar; la pieza solo puede visitar una parte.</translation>
    </message>
    <message>
        <source>%1 are cut off from the other unvisited squares; the piece can visit only one part.</source>
        <translation>%1 quedan aisladas de las demás casillas sin visitar; la pieza solo puede visitar una parte.</translation>
    </message>
    <message>
        <source>%1 light and %2 dark squares are left; the piece changes colour at every jump, so it cannot visit them all.</source>
        <translation>Quedan %1 casillas claras y %2 oscuras; la pieza cambia de color en cada salto, así que no puede visitarlas todas.</translation>
    </message>
    <message>
        <source>The piece never changes colour, so it can never reach the %1 squares of the other colour.</source>
        <extracomment>%1 is a number of squares.</extracomment>
        <translation>La pieza nunca cambia de color, así que nunca puede llegar a las %1 casillas del otro color.</translation>
    </message>
    <message>
        <source>This board has no tour for this piece from any first square.</source>
        <translation>En este tablero esta pieza no tiene ningún recorrido, sea cual sea la primera casilla.</translation>
    </message>
    <message>
        <source>Move %1 left the piece no jump.</source>
        <translation>La jugada&#xa0;%1 dejó a la pieza sin saltos.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the piece.</source>
        <translation>La jugada&#xa0;%1 aisló %2 de la pieza.</translation>
    </message>
    <message>
        <source>It is a closed tour: the piece could jump back to where it began.</source>
        <extracomment>The closed-tour line of a piece other than the knight.</extracomment>
        <translation>Es un recorrido cerrado: la pieza podría volver de un salto a la casilla donde empezó.</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Camello</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Cebra</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Jirafa</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>%1×%2 %3</source>
        <extracomment>The caption&apos;s board and piece: %1 the width, %2 the height, %3 the piece (&quot;10×10 Zebra&quot;).</extracomment>
        <translation>%3 %1×%2</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>&amp;Piece:</source>
        <translation>&amp;Pieza:</translation>
    </message>
    <message>
        <source>&amp;Leaps:</source>
        <extracomment>The custom piece&apos;s leaps; the text field takes them as 1,2 or 3,0;2,2.</extracomment>
        <translation>&amp;Saltos:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Each leap a,b (0 &lt;= a &lt;= b &lt;= 4) jumps a squares one way and b the other.</source>
        <translation>Cada salto a,b (0 &lt;= a &lt;= b &lt;= 4) avanza a casillas en un sentido y b en el otro.</translation>
    </message>
    <message>
        <source>Jumps of the piece</source>
        <translation>Saltos de la pieza</translation>
    </message>
    <message>
        <source>%1 jumps from a square</source>
        <extracomment>%1 is the number of squares the piece can jump to from the middle of a large board.</extracomment>
        <translation>%1 saltos desde una casilla</translation>
    </message>
    <message>
        <source>The leaps are not valid.<byte value="xd"/>
Write them as a,b with 0 &lt;= a &lt;= b &lt;= 4, separated by semicolons,<byte value="xd"/>
such as 1,2 or 3,0;2,2.</source>
        <translation>Los saltos no son válidos.<byte value="xd"/>
Escríbalos como a,b con 0 &lt;= a &lt;= b &lt;= 4, separados por punto y coma,<byte value="xd"/>
por ejemplo 1,2 o 3,0;2,2.</translation>
    </message>
    <message>
        <source>%1 squares of the board are still empty.<byte value="xd"/>
It may take several hours, or even days, to test for a solution.<byte value="xd"/>
It is recommended that you use the &quot;Solve&quot; feature only with games that<byte value="xd"/>
have %2 or fewer empty squares.  Proceed?</source>
        <extracomment>%1 is the number of empty squares, %2 the largest number the Solve feature is meant for.</extracomment>
        <translation>Quedan %1 casillas vacías en el tablero.<byte value="xd"/>
Buscar una solución puede llevar varias horas, o incluso días.<byte value="xd"/>
Se recomienda usar la función «Resolver» solo con partidas que<byte value="xd"/>
tengan %2 casillas vacías o menos.  ¿Continuar?</translation>
    </message>
    <message>
        <source>%1: invalid board size &apos;%2&apos; (WIDTHxHEIGHT, each 3 to 16, such as 10x10)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. WIDTHxHEIGHT may be translated; 10x10 stays as it is written on the command line.</extracomment>
        <translation>%1: tamaño de tablero no válido «%2» (ANCHOxALTO, de 3 a 16 cada uno, como 10x10)</translation>
    </message>
    <message>
        <source>%1: invalid piece &apos;%2&apos; (Knight, Camel, Zebra, Giraffe, Star, or leaps a,b with 0 &lt;= a &lt;= b &lt;= 4 such as 1,2 or 3,0;2,2)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. The piece names and the leaps stay as they are written on the command line.</extracomment>
        <translation>%1: pieza no válida «%2» (Knight, Camel, Zebra, Giraffe, Star o saltos a,b con 0 &lt;= a &lt;= b &lt;= 4 como 1,2 o 3,0;2,2)</translation>
    </message>
    <message>
        <source>piece</source>
        <extracomment>The square of a piece of the player&apos;s own leaps, for a screen reader.</extracomment>
        <translation>pieza</translation>
    </message>
    <message>
        <source>%1: invalid picture size &apos;%2&apos; (%3 to %4 pixels)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed; %3 and %4 the least and largest.</extracomment>
        <translation>%1: tamaño de imagen no válido «%2» (de %3 a %4 píxeles)</translation>
    </message>
    <message>
        <source>
  %1 --export-picture GAME.knight OUT.svg [--size N]
                  draws the saved game&apos;s board, path and move numbers into
                  OUT.svg or OUT.png (N pixels, %2 to %3, %4 unless given) and exits
</source>
        <extracomment>The end of --help: the command that draws a saved game; %1 is the command&apos;s name, %2 and %3 the least and largest size, %4 the size without --size. The options and names stay.</extracomment>
        <translation>
  %1 --export-picture GAME.knight OUT.svg [--size N]
                  dibuja el tablero, el camino y los números de jugada de la
                  partida guardada en OUT.svg u OUT.png (N píxeles, de %2 a %3,
                  %4 si no se indica) y termina
</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>%1 is the command&apos;s name, %2 the file&apos;s name, %3 why it failed.</extracomment>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>Print Moves with the &amp;Board&apos;s Picture</source>
        <translation>Imprimir las jugadas con la imagen del &amp;tablero</translation>
    </message>
    <message>
        <source>SVG Picture (*.svg)|*.svg|PNG Picture (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>Imagen SVG (*.svg)|*.svg|Imagen PNG (*.png)|*.png|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>The picture&apos;s size in pixels (%1 to %2):</source>
        <extracomment>%1 and %2 are the least and the largest size.</extracomment>
        <translation>Tamaño de la imagen en píxeles (de %1 a %2):</translation>
    </message>
    <message>
        <source>Your picture was not saved due to the following error:</source>
        <translation>No se ha guardado la imagen debido al siguiente error:</translation>
    </message>
    <message>
        <source>a picture&apos;s name ends in .svg or .png</source>
        <translation>el nombre de una imagen termina en .svg o .png</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>Guardar la &amp;imagen...</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [GAME.knight]
A knight&apos;s-tour puzzle game. A saved game named on the command line (a name ending
in .knight) opens at start-up; a relative name is found from the current folder.

  -h, --help      show this help and exit
  -v, --version   show the version and exit
  --board WxH     play on a board W squares wide and H high (3 to 16 each)
  --piece NAME    play with Knight, Camel, Zebra, Giraffe, Star, or a piece of
                  leaps such as 1,2 or 3,0;2,2 (each a,b with 0 &lt;= a &lt;= b &lt;= 4)
  --goal GOAL     any (fill the board), closed (end a jump from the first square)
                  or magic (a square board&apos;s full tour checked for magic sums)
  --rules RULES   easy, medium, hard or expert: fewer hints, no undo, no
                  highlighted jumps
  --              end of the options: a name after it is a game file even when it
                  starts with &quot;-&quot;

The options every Qt program takes (such as -platform NAME, -style NAME or
-session ID) are passed on to Qt.
</source>
        <extracomment>The answer to --help; %1 is the command&apos;s name. The options and NAME, ID, GAME.knight stay.</extracomment>
        <translation>Uso: %1 [OPCIÓN]... [GAME.knight]
Un rompecabezas del recorrido del caballo. Una partida guardada que se nombra en la
línea de órdenes (un nombre que termina en .knight) se abre al empezar; un nombre
relativo se busca a partir de la carpeta actual.

  -h, --help      muestra esta ayuda y termina
  -v, --version   muestra la versión y termina
  --board WxH     juega en un tablero de W por H casillas (de 3 a 16 cada lado)
  --piece NAME    juega con Knight (caballo), Camel (camello), Zebra (cebra),
                  Giraffe (jirafa), Star (estrella) o una pieza de saltos como 1,2
                  o 3,0;2,2 (cada salto a,b con 0 &lt;= a &lt;= b &lt;= 4)
  --goal GOAL     any (llenar el tablero), closed (terminar a un salto de la
                  primera casilla) o magic (se comprueban las sumas mágicas del
                  recorrido completo de un tablero cuadrado)
  --rules RULES   easy, medium, hard o expert: menos pistas, sin deshacer, sin
                  saltos resaltados
  --              fin de las opciones: un nombre que va detrás es un archivo de
                  partida aunque empiece por «-»

Las opciones que admite todo programa Qt (como -platform NAME, -style NAME o
-session ID) se pasan a Qt.
</translation>
    </message>
    <message>
        <source>%1: invalid goal &apos;%2&apos; (any, closed or magic)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. any, closed and magic stay as they are written on the command line.</extracomment>
        <translation>%1: objetivo no válido «%2» (any, closed o magic)</translation>
    </message>
    <message>
        <source>%1: invalid rules &apos;%2&apos; (easy, medium, hard or expert)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. The preset names stay as they are written on the command line.</extracomment>
        <translation>%1: reglas no válidas «%2» (easy, medium, hard o expert)</translation>
    </message>
    <message>
        <source>%1: the magic goal needs a square board, not &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name, %2 the board size.</extracomment>
        <translation>%1: el objetivo magic necesita un tablero cuadrado, no «%2»</translation>
    </message>
    <message>
        <source>Every square is visited, but the tour is not closed: the last square is not a jump away from the first, so the goal of a closed tour is missed.</source>
        <translation>Todas las casillas están visitadas, pero el recorrido no es cerrado: la última casilla no está a un salto de la primera, así que no se cumple el objetivo de un recorrido cerrado.</translation>
    </message>
    <message>
        <source>It is a magic tour: every row, every column and both diagonals add up to %1.</source>
        <translation>Es un recorrido mágico: cada fila, cada columna y las dos diagonales suman %1.</translation>
    </message>
    <message>
        <source>It is a semi-magic tour: every row and every column add up to %1; the diagonals add up to %2 and %3.</source>
        <extracomment>%1 the sum of every row and column, %2 and %3 the diagonals&apos; sums (from the top-left and the top-right corner).</extracomment>
        <translation>Es un recorrido semimágico: cada fila y cada columna suman %1; las diagonales suman %2 y %3.</translation>
    </message>
    <message>
        <source>It is not a semi-magic tour: the rows and columns would each add up to %1. Rows: %2. Columns: %3.</source>
        <extracomment>%1 the sum a magic tour has in every line; %2 the rows&apos; sums from the top, %3 the columns&apos; from the left, each list separated by commas.</extracomment>
        <translation>No es un recorrido semimágico: las filas y las columnas tendrían que sumar %1 cada una. Filas: %2. Columnas: %3.</translation>
    </message>
    <message>
        <source>Any tour</source>
        <translation>Cualquier recorrido</translation>
    </message>
    <message>
        <source>Closed tour</source>
        <translation>Recorrido cerrado</translation>
    </message>
    <message>
        <source>Magic check</source>
        <translation>Comprobación mágica</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Custom rules</source>
        <translation>Reglas propias</translation>
    </message>
    <message>
        <source>Goal and Rules</source>
        <translation>Objetivo y reglas</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Objetivo:</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Reglas:</translation>
    </message>
    <message>
        <source>Highlight the &amp;jumps</source>
        <translation>Resaltar los sal&amp;tos</translation>
    </message>
    <message>
        <source>Allow &amp;undo</source>
        <translation>Permitir &amp;deshacer</translation>
    </message>
    <message>
        <source>H&amp;ints:</source>
        <translation>P&amp;istas:</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>The number of hints a game allows: any number.</extracomment>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The number of hints a game allows: none.</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>The magic check needs a square board: a finished tour is checked for equal sums of the move numbers in every row and column (and both diagonals).</source>
        <translation>La comprobación mágica necesita un tablero cuadrado: en un recorrido terminado se comprueba si los números de los movimientos suman lo mismo en cada fila y columna (y en las dos diagonales).</translation>
    </message>
    <message>
        <source>The magic check needs a square board. Make the width and the height the same, or choose another goal.</source>
        <translation>La comprobación mágica necesita un tablero cuadrado. Ponga la misma anchura y altura, o elija otro objetivo.</translation>
    </message>
    <message>
        <source>The rules of this game allow no hints.</source>
        <translation>Las reglas de esta partida no permiten pistas.</translation>
    </message>
    <message>
        <source>This game&apos;s hints are used up.</source>
        <translation>Las pistas de esta partida se han agotado.</translation>
    </message>
    <message>
        <source>Hints left in this game: %1. Take one?</source>
        <extracomment>%1 is the number of hints the rules still allow in this game (1 to 9).</extracomment>
        <translation>Pistas que quedan en esta partida: %1. ¿Usar una?</translation>
    </message>
    <message>
        <source>There is no hint for the magic check: any full tour is checked when it is finished.</source>
        <translation>No hay pista para la comprobación mágica: todo recorrido completo se comprueba al terminarlo.</translation>
    </message>
    <message>
        <source>The rules of this game keep the tour status hidden.</source>
        <translation>Las reglas de esta partida mantienen oculto el estado del recorrido.</translation>
    </message>
    <message>
        <source>No closed tour can be completed from here.</source>
        <translation>Desde aquí ya no se puede completar ningún recorrido cerrado.</translation>
    </message>
    <message>
        <source>A closed tour is still possible.</source>
        <translation>Todavía es posible un recorrido cerrado.</translation>
    </message>
    <message>
        <source>No closed tour is possible any more (since move %1).</source>
        <translation>Ya no es posible ningún recorrido cerrado (desde la jugada&#xa0;%1).</translation>
    </message>
    <message>
        <source>The board has an odd number of squares, and the piece changes colour at every jump: a tour around it cannot close.</source>
        <translation>El tablero tiene un número impar de casillas y la pieza cambia de color en cada salto: un recorrido en él no puede cerrarse.</translation>
    </message>
    <message>
        <source>The first square&apos;s last free neighbour was used.</source>
        <translation>Se ocupó la última casilla libre vecina de la primera casilla.</translation>
    </message>
    <message>
        <source>No way through the free squares ends a jump from the first square.</source>
        <translation>Ningún camino por las casillas libres termina a un salto de la primera casilla.</translation>
    </message>
    <message>
        <source>Custom rules (%1, %2, %3)</source>
        <extracomment>Custom rules named in full, as the score lists tell them apart: %1 whether the jumps are highlighted, %2 whether undo is allowed, %3 the hints allowed.</extracomment>
        <translation>Reglas propias (%1, %2, %3)</translation>
    </message>
    <message>
        <source>jumps highlighted</source>
        <translation>saltos resaltados</translation>
    </message>
    <message>
        <source>jumps not highlighted</source>
        <translation>saltos sin resaltar</translation>
    </message>
    <message>
        <source>undo allowed</source>
        <translation>deshacer permitido</translation>
    </message>
    <message>
        <source>no undo</source>
        <translation>sin deshacer</translation>
    </message>
    <message>
        <source>any hints</source>
        <translation>pistas ilimitadas</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>sin pistas</translation>
    </message>
    <message>
        <source>hints: %1</source>
        <extracomment>%1 the number of hints a game allows, 1 to 9.</extracomment>
        <translation>pistas: %1</translation>
    </message>
    <message>
        <source>Show the Move &amp;Numbers as a Square...</source>
        <translation>Mostrar los números de las jugadas como &amp;cuadrado...</translation>
    </message>
    <message>
        <source>Move Numbers</source>
        <translation>Números de las jugadas</translation>
    </message>
    <message>
        <source>Move number on each square</source>
        <translation>Número de jugada en cada casilla</translation>
    </message>
    <message>
        <source>&amp;Lists of:</source>
        <translation>&amp;Listas de:</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the score lists of every board, piece, goal and rules?</source>
        <translation>¿Seguro que quiere borrar las listas de puntuaciones de todos los tableros, piezas, objetivos y reglas?</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <extracomment>The scores window&apos;s title for another board, piece, goal or rules: %1 the board, piece, goal and rules (&quot;6×6 Knight, Closed tour, Expert&quot;). The high list holds the games that filled more than half of that board.</extracomment>
        <translation>Lista alta: %1</translation>
    </message>
    <message>
        <source>Low Scores: %1</source>
        <extracomment>The same for the low list: the games that filled half of the board or less.</extracomment>
        <translation>Lista baja: %1</translation>
    </message>
    <message>
        <source>camel</source>
        <extracomment>The square of the named pieces other than the knight, for a screen reader (&quot;E3, camel&quot;).</extracomment>
        <translation>camello</translation>
    </message>
    <message>
        <source>zebra</source>
        <extracomment>The square of a zebra, for a screen reader (&quot;E3, zebra&quot;).</extracomment>
        <translation>cebra</translation>
    </message>
    <message>
        <source>giraffe</source>
        <extracomment>The square of a giraffe, for a screen reader (&quot;E3, giraffe&quot;).</extracomment>
        <translation>jirafa</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The square of the star (the piece of leaps 3,0 and 2,2), for a screen reader (&quot;E3, star&quot;).</extracomment>
        <translation>estrella</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Configuration:</source>
        <translation>&amp;Configuración:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>C&amp;lear Statistics</source>
        <translation>&amp;Borrar estadísticas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Completed tours</source>
        <translation>Recorridos completos</translation>
    </message>
    <message>
        <source>Games with help</source>
        <extracomment>Games in which a hint, the solver or autoplay had a hand.</extracomment>
        <translation>Partidas con ayuda</translation>
    </message>
    <message>
        <source>Games left unfinished</source>
        <translation>Partidas dejadas sin terminar</translation>
    </message>
    <message>
        <source>Best time</source>
        <extracomment>Of the completed tours without help.</extracomment>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>A time that no completed tour gives yet.</extracomment>
        <translation>ninguno aún</translation>
    </message>
    <message>
        <source>Longest game</source>
        <extracomment>The squares filled of the game that filled most.</extracomment>
        <translation>Partida más larga</translation>
    </message>
    <message>
        <source>Time of the longest game</source>
        <translation>Tiempo de la partida más larga</translation>
    </message>
    <message>
        <source>Squares filled: %1 to %2</source>
        <extracomment>A bar of the histogram: games that filled from %1 to %2 squares.</extracomment>
        <translation>Casillas llenas: de %1 a %2</translation>
    </message>
    <message>
        <source>Squares filled: %1</source>
        <extracomment>A bar of the histogram: games that filled %1 squares.</extracomment>
        <translation>Casillas llenas: %1</translation>
    </message>
    <message>
        <source>Games ended on %1</source>
        <extracomment>%1 a square&apos;s name.</extracomment>
        <translation>Partidas terminadas en %1</translation>
    </message>
    <message>
        <source>Tours lost on %1</source>
        <extracomment>%1 a square&apos;s name.</extracomment>
        <translation>Recorridos perdidos en %1</translation>
    </message>
    <message>
        <source>Tours lost where the analysis ran out of time</source>
        <translation>Recorridos perdidos en un lugar no hallado a tiempo</translation>
    </message>
    <message>
        <source>Game %1: squares filled</source>
        <extracomment>%1 the game&apos;s number, oldest first.</extracomment>
        <translation>Partida %1: casillas llenas</translation>
    </message>
    <message>
        <source>Games by squares filled</source>
        <translation>Partidas por casillas llenas</translation>
    </message>
    <message>
        <source>Where games ended</source>
        <translation>Dónde terminaron las partidas</translation>
    </message>
    <message>
        <source>Where the tour was lost</source>
        <translation>Dónde se perdió el recorrido</translation>
    </message>
    <message>
        <source>Squares filled, game by game</source>
        <translation>Casillas llenas, partida a partida</translation>
    </message>
    <message>
        <source>A plot; the table holds the same figures.</source>
        <translation>Un gráfico; la tabla tiene las mismas cifras.</translation>
    </message>
    <message>
        <source>No games of this configuration yet.</source>
        <translation>Aún no hay partidas en esta configuración.</translation>
    </message>
    <message>
        <source>Clear Statistics?</source>
        <translation>¿Borrar estadísticas?</translation>
    </message>
    <message>
        <source>The statistics file is damaged:</source>
        <extracomment>The damaged statistics file&apos;s name follows on the next line.</extracomment>
        <translation>El archivo de estadísticas está dañado:</translation>
    </message>
    <message>
        <source>It was kept as:</source>
        <extracomment>The name the damaged statistics file was given follows on the next line.</extracomment>
        <translation>Se ha guardado como:</translation>
    </message>
    <message>
        <source>New statistics are started.</source>
        <translation>Se empiezan estadísticas nuevas.</translation>
    </message>
    <message>
        <source>The statistics could not be read from &quot;%1&quot; due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>No se pudieron leer las estadísticas de «%1» debido al siguiente error:</translation>
    </message>
    <message>
        <source>The game was not recorded in the statistics &quot;%1&quot; due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>La partida no se anotó en las estadísticas «%1» debido al siguiente error:</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; were not cleared due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>Las estadísticas «%1» no se borraron debido al siguiente error:</translation>
    </message>
    <message>
        <source>Clear the statistics of %1?</source>
        <extracomment>%1 the configuration&apos;s name; the other configurations keep theirs.</extracomment>
        <translation>¿Borrar las estadísticas de %1?</translation>
    </message>
    <message>
        <source>%1 submenu</source>
        <extracomment>A menu item that opens a further menu, as a screen reader says it (%1 the item&apos;s caption)</extracomment>
        <translation>submenú %1</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Acceso directo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
</context>
<context>
    <name>frmGame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>So&amp;lve...</source>
        <translation>Res&amp;olver...</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>&amp;Juego automático</translation>
    </message>
    <message>
        <source>O&amp;pen Replay...</source>
        <translation>Abrir re&amp;petición...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Replay...</source>
        <translation>Guardar repe&amp;tición...</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Salir	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Command History...</source>
        <translation>&amp;Historial de órdenes...</translation>
    </message>
    <message>
        <source>Chess&amp;board</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Instant Replay...</source>
        <translation>&amp;Repetición instantánea...</translation>
    </message>
    <message>
        <source>&amp;Move History...</source>
        <translation>Historial de &amp;jugadas...</translation>
    </message>
    <message>
        <source>Show &amp;Score</source>
        <translation>Mostrar &amp;puntuación</translation>
    </message>
    <message>
        <source>Show &amp;Time</source>
        <translation>Mostrar &amp;tiempo</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Mejores puntuaciones (33 casillas o más)...</translation>
    </message>
    <message>
        <source>&amp;Low Scores...</source>
        <translation>Mejores puntuaciones (me&amp;nos de 33 casillas)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>&amp;About Calvetra...</source>
        <translation>&amp;Acerca de Calvetra...</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Screen Reader</source>
        <translation>&amp;Teclado y lector de pantalla</translation>
    </message>
    <message>
        <source>Var&amp;iant...</source>
        <translation>&amp;Variante...</translation>
    </message>
    <message>
        <source>Expor&amp;t Picture...</source>
        <translation>E&amp;xportar imagen...</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>&amp;Camino</translation>
    </message>
    <message>
        <source>Move &amp;Numbers</source>
        <translation>Números de ju&amp;gada</translation>
    </message>
    <message>
        <source>Statisti&amp;cs...</source>
        <translation>E&amp;stadísticas...</translation>
    </message>
</context>
</TS>
