<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Calvetra</name>
    <message>
        <source>About picture</source>
        <translation>Bild „Über Calvetra“</translation>
    </message>
    <message>
        <source>About Calvetra</source>
        <translation>Über Calvetra</translation>
    </message>
    <message>
        <source>A knight&apos;s-tour puzzle for the desktop</source>
        <translation>Ein Springerrundgang-Rätsel für den Desktop</translation>
    </message>
    <message>
        <source>This software and the accompanying files are provided &quot;as is&quot; and without warranties as to performance of the software and the accompanying files or any other warranties whether expressed or implied.  No warranty of fitness for a particular purpose is offered.</source>
        <translation>Diese Software und die mitgelieferten Dateien werden „wie besehen“ bereitgestellt, ohne Gewähr für die Leistung der Software und der mitgelieferten Dateien und ohne jede andere ausdrückliche oder stillschweigende Gewährleistung.  Eine Eignung für einen bestimmten Zweck wird nicht zugesichert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You Win! picture</source>
        <translation>Bild „Gewonnen!“</translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>Calvetra Chessboards (*.chessboard;*.che)|*.chessboard;*.che|All Files (*.*)|*.*</source>
        <translation>Calvetra-Schachbretter (*.chessboard;*.che)|*.chessboard;*.che|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Your chessboard was not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Ihr Schachbrett wurde wegen des folgenden Fehlers nicht in „%1“ gespeichert:</translation>
    </message>
    <message>
        <source>Calvetra Games (*.knight;*.kni)|*.knight;*.kni|All Files (*.*)|*.*</source>
        <translation>Calvetra-Spiele (*.knight;*.kni)|*.knight;*.kni|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open Game?</source>
        <translation>Spiel öffnen?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you want to open a game?</source>
        <translation>Ihr laufendes Spiel ist nicht beendet. Möchten Sie ein Spiel öffnen?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>This game is over. Do you want to watch a replay of it instead?</source>
        <translation>Dieses Spiel ist beendet. Möchten Sie stattdessen seine Wiedergabe ansehen?</translation>
    </message>
    <message>
        <source>This is not a Calvetra Game File!</source>
        <translation>Dies ist keine Calvetra-Spieldatei!</translation>
    </message>
    <message>
        <source>Your file could not be opened due to the following error:</source>
        <translation>Ihre Datei konnte wegen des folgenden Fehlers nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>View &amp;Replay</source>
        <translation>&amp;Wiedergabe ansehen</translation>
    </message>
    <message>
        <source>&amp;Submit to Scores</source>
        <translation>In die &amp;Bestenliste eintragen</translation>
    </message>
    <message>
        <source>Congratulations, you have mastered Calvetra.</source>
        <translation>Herzlichen Glückwunsch, Sie haben Calvetra gemeistert.</translation>
    </message>
    <message>
        <source>Sorry, there are no more valid moves.</source>
        <translation>Leider gibt es keine gültigen Züge mehr.</translation>
    </message>
    <message>
        <source>There are no more valid moves.</source>
        <translation>Es gibt keine gültigen Züge mehr.</translation>
    </message>
    <message>
        <source>It is a closed tour: the knight could jump back to where it began.</source>
        <translation>Es ist ein geschlossener Rundgang: Der Springer könnte auf sein Startfeld zurückspringen.</translation>
    </message>
    <message>
        <source>New Game?</source>
        <translation>Neues Spiel?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you want to start a new game?</source>
        <translation>Ihr laufendes Spiel ist nicht beendet. Möchten Sie ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Restart?</source>
        <translation>Neu starten?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this game?</source>
        <translation>Möchten Sie dieses Spiel wirklich neu starten?</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Move History</source>
        <translation>Zugverlauf</translation>
    </message>
    <message>
        <source>Command History</source>
        <translation>Befehlsverlauf</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Rückgängig/Wiederherstellen</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy &amp;Moves to Clipboard</source>
        <translation>&amp;Züge in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Moves to File...</source>
        <translation>Züge in Datei &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Print Moves on Default Printer</source>
        <translation>Züge auf dem Standard&amp;drucker drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Rich Text Format (*.rtf)|*.rtf|Reiner Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Your document was not printed due to the following error:</source>
        <translation>Ihr Dokument wurde wegen des folgenden Fehlers nicht gedruckt:</translation>
    </message>
    <message>
        <source>Chessboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>visited, move </source>
        <extracomment>A square&apos;s state for a screen reader, followed by the move&apos;s number: &quot;visited, move 3&quot;.</extracomment>
        <translation>besucht, Zug </translation>
    </message>
    <message>
        <source>open jump</source>
        <translation>möglicher Sprung</translation>
    </message>
    <message>
        <source>unvisited</source>
        <translation>unbesucht</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you really want to exit?</source>
        <translation>Ihr laufendes Spiel ist nicht beendet. Möchten Sie Calvetra wirklich beenden?</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Tour St&amp;atus</source>
        <translation>&amp;Rundgangsstatus</translation>
    </message>
    <message>
        <source>Hint?</source>
        <translation>Tipp?</translation>
    </message>
    <message>
        <source>A game in which a hint is taken does not go to the score lists. Show a hint?</source>
        <translation>Ein Spiel, in dem Sie sich einen Tipp zeigen lassen, kommt nicht in die Bestenlisten. Tipp anzeigen?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>No full tour can be completed from here.</source>
        <translation>Von hier aus lässt sich kein vollständiger Rundgang mehr vollenden.</translation>
    </message>
    <message>
        <source>The last position from which one could was after move %1. Take the moves back to it?</source>
        <translation>Möglich war das zuletzt nach Zug&#xa0;%1. Die Züge bis dorthin zurücknehmen?</translation>
    </message>
    <message>
        <source>No earlier position of this game had one either.</source>
        <translation>Auch keine frühere Stellung dieses Spiels ließ einen zu.</translation>
    </message>
    <message>
        <source>No hint could be found in time.</source>
        <translation>In der verfügbaren Zeit wurde kein Tipp gefunden.</translation>
    </message>
    <message>
        <source>A full tour is still possible.</source>
        <translation>Ein vollständiger Rundgang ist noch möglich.</translation>
    </message>
    <message>
        <source>No full tour is possible any more (since move %1).</source>
        <translation>Kein vollständiger Rundgang mehr möglich (seit Zug&#xa0;%1).</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Tour Status</source>
        <translation>Rundgangsstatus</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Calvetra Help</source>
        <translation>Calvetra-Hilfe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation>Es ist kein Standarddrucker eingerichtet</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>Der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The print job could not be completed</source>
        <translation>Der Druckauftrag konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>Zum &amp;Ende</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Advance</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source> Advancement: </source>
        <translation> Ablauf: </translation>
    </message>
    <message>
        <source>A&amp;utomatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Seek:</source>
        <translation>Suchlauf:</translation>
    </message>
    <message>
        <source> sec.</source>
        <extracomment>After the replay&apos;s delay, a number such as &quot;1.5&quot;: &quot;1.5 sec.&quot;.</extracomment>
        <translation> Sek.</translation>
    </message>
    <message>
        <source>End Replay</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Would you like to skip to the end?</source>
        <translation>Möchten Sie zum Ende springen?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Game Over...</source>
        <translation>Spielende...</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>Letzten Zug &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Scores picture</source>
        <translation>Bild der Bestenliste</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>No Scores Yet</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Ihren Namen eingeben</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Aren&apos;t you forgetting something?</source>
        <translation>Haben Sie nicht etwas vergessen?</translation>
    </message>
    <message>
        <source>&amp;View Replay</source>
        <translation>&amp;Wiedergabe ansehen</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Your score was not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Ihr Ergebnis wurde wegen des folgenden Fehlers nicht in „%1“ gespeichert:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste (ab 33 Feldern)</translation>
    </message>
    <message>
        <source>Low Scores</source>
        <translation>Bestenliste (unter 33 Feldern)</translation>
    </message>
    <message>
        <source> Starting Position: </source>
        <translation> Startfeld: </translation>
    </message>
    <message>
        <source> Chessboard: </source>
        <translation> Schachbrett: </translation>
    </message>
    <message>
        <source> Highlight: </source>
        <translation> Hervorhebung: </translation>
    </message>
    <message>
        <source> Program: </source>
        <translation> Programm: </translation>
    </message>
    <message>
        <source>&amp;Above Position</source>
        <translation>&amp;Obiges Feld</translation>
    </message>
    <message>
        <source>&amp;Chosen Positon</source>
        <translation>&amp;Gewähltes Feld</translation>
    </message>
    <message>
        <source>&amp;Random Positon</source>
        <translation>&amp;Zufälliges Feld</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Cursor &amp;Position</source>
        <translation>&amp;Cursorposition</translation>
    </message>
    <message>
        <source>Valid &amp;Moves Only</source>
        <translation>&amp;Nur gültige Züge</translation>
    </message>
    <message>
        <source>Use &amp;Images</source>
        <translation>&amp;Bilder verwenden</translation>
    </message>
    <message>
        <source>Defa&amp;ult Configuration</source>
        <translation>&amp;Standardeinstellungen</translation>
    </message>
    <message>
        <source>Clear &amp;Score Lists</source>
        <translation>Bestenlisten l&amp;eeren</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Systemfarben</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Bildoptionen</translation>
    </message>
    <message>
        <source>Frame &amp;Width...</source>
        <translation>Rahmen&amp;breite...</translation>
    </message>
    <message>
        <source>&amp;Borders</source>
        <translation>&amp;Umrandungen</translation>
    </message>
    <message>
        <source>Starting square board</source>
        <translation>Brett des Startfelds</translation>
    </message>
    <message>
        <source>&amp;Stretch Images</source>
        <translation>Bilder &amp;strecken</translation>
    </message>
    <message>
        <source>C&amp;enter Images</source>
        <translation>Bilder &amp;zentrieren</translation>
    </message>
    <message>
        <source>Enter the frame width (in pixels).</source>
        <translation>Geben Sie die Rahmenbreite (in Pixeln) ein.</translation>
    </message>
    <message>
        <source>Valid numbers are between 0 and</source>
        <extracomment>Followed by a blank, the largest width and a full stop.</extracomment>
        <translation>Gültige Zahlen liegen zwischen 0 und</translation>
    </message>
    <message>
        <source>The default value is</source>
        <extracomment>Followed by a blank, the default width and a full stop.</extracomment>
        <translation>Der Standardwert ist</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Active Window Title Bar</source>
        <translation>Titelleiste des aktiven Fensters</translation>
    </message>
    <message>
        <source>Inactive Window Title Bar </source>
        <translation>Titelleiste des inaktiven Fensters </translation>
    </message>
    <message>
        <source>Menu Bar </source>
        <translation>Menüleiste </translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <source>Window Frame </source>
        <translation>Fensterrahmen </translation>
    </message>
    <message>
        <source>Menu Text </source>
        <translation>Menütext </translation>
    </message>
    <message>
        <source>Window Text </source>
        <translation>Fenstertext </translation>
    </message>
    <message>
        <source>Title Bar Text </source>
        <translation>Text der Titelleiste </translation>
    </message>
    <message>
        <source>Active Window Border </source>
        <translation>Rand des aktiven Fensters </translation>
    </message>
    <message>
        <source>Inactive Window Border </source>
        <translation>Rand des inaktiven Fensters </translation>
    </message>
    <message>
        <source>Application Background </source>
        <translation>Anwendungshintergrund </translation>
    </message>
    <message>
        <source>Highlight </source>
        <translation>Markierung </translation>
    </message>
    <message>
        <source>Highlight Text </source>
        <translation>Markierter Text </translation>
    </message>
    <message>
        <source>3-D Face </source>
        <translation>3D-Fläche </translation>
    </message>
    <message>
        <source>3-D Shadow </source>
        <translation>3D-Schatten </translation>
    </message>
    <message>
        <source>Disabled Text </source>
        <translation>Deaktivierter Text </translation>
    </message>
    <message>
        <source>Button Text </source>
        <translation>Schaltflächentext </translation>
    </message>
    <message>
        <source>Inactive Window Title Bar Text </source>
        <translation>Titeltext des inaktiven Fensters </translation>
    </message>
    <message>
        <source>3-D Highlight </source>
        <translation>3D-Glanzlicht </translation>
    </message>
    <message>
        <source>3-D Dark Shadow </source>
        <translation>3D-Dunkelschatten </translation>
    </message>
    <message>
        <source>3-D Light Shadow</source>
        <translation>3D-Hellschatten</translation>
    </message>
    <message>
        <source>ToolTip Text </source>
        <translation>Text der QuickInfo </translation>
    </message>
    <message>
        <source>ToolTip Background </source>
        <translation>Hintergrund der QuickInfo </translation>
    </message>
    <message>
        <source>&amp;Light Color...</source>
        <translation>He&amp;lle Felder...</translation>
    </message>
    <message>
        <source>&amp;Light Image...</source>
        <translation>He&amp;lle Felder...</translation>
    </message>
    <message>
        <source>&amp;Dark Color...</source>
        <translation>&amp;Dunkle Felder...</translation>
    </message>
    <message>
        <source>&amp;Dark Image...</source>
        <translation>&amp;Dunkle Felder...</translation>
    </message>
    <message>
        <source>&amp;Visited Color...</source>
        <translation>Bes&amp;uchte Felder...</translation>
    </message>
    <message>
        <source>&amp;Visited Image...</source>
        <translation>Bes&amp;uchte Felder...</translation>
    </message>
    <message>
        <source>&amp;Knight Color...</source>
        <translation>Sp&amp;ringer...</translation>
    </message>
    <message>
        <source>&amp;Knight Image...</source>
        <translation>Sp&amp;ringer...</translation>
    </message>
    <message>
        <source>&amp;Highlight Color...</source>
        <translation>&amp;Hervorhebung...</translation>
    </message>
    <message>
        <source>&amp;Highlight Image...</source>
        <translation>&amp;Hervorhebung...</translation>
    </message>
    <message>
        <source>&amp;Frame Color...</source>
        <translation>R&amp;ahmen...</translation>
    </message>
    <message>
        <source>&amp;Frame Image...</source>
        <translation>R&amp;ahmen...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the default configuration?</source>
        <translation>Möchten Sie die Standardeinstellungen wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the score lists?</source>
        <translation>Möchten Sie die Bestenlisten wirklich leeren?</translation>
    </message>
    <message>
        <source>All Readable Images|*.bmp; *.dib; *.rle; *.jpg; *.jpeg; *.gif; *.png; *.ico; *.cur|Web Images (*.jpg;*.jpeg;*.gif)|*.jpg; *.jpeg; *.gif|PNG Images (*.png)|*.png|Icons (*.ico;*.cur)|*.ico; *.cur|Windows Images (*.bmp;*.dib;*.rle)|*.bmp; *.dib; *.rle|All Files (*.*)|*.*</source>
        <translation>Alle lesbaren Bilder|*.bmp; *.dib; *.rle; *.jpg; *.jpeg; *.gif; *.png; *.ico; *.cur|Web-Bilder (*.jpg;*.jpeg;*.gif)|*.jpg; *.jpeg; *.gif|PNG-Bilder (*.png)|*.png|Symbole (*.ico;*.cur)|*.ico; *.cur|Windows-Bilder (*.bmp;*.dib;*.rle)|*.bmp; *.dib; *.rle|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source> Knight: </source>
        <translation> Springer: </translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Steuerung: </translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Zug:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Feld:</translation>
    </message>
    <message>
        <source>Your file was not saved due to the following error:</source>
        <translation>Ihre Datei wurde wegen des folgenden Fehlers nicht gespeichert:</translation>
    </message>
    <message>
        <source>Your settings were not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Ihre Einstellungen wurden wegen des folgenden Fehlers nicht in „%1“ gespeichert:</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ungültiger Dateiname oder ungültige Dateinummer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Zu viele Dateien</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Sorry...</source>
        <translation>Leider...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source> Refresh: </source>
        <translation> Aktualisierung: </translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Backtrack</source>
        <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
        <source>Tested:</source>
        <translation>Geprüft:</translation>
    </message>
    <message>
        <source>On Every Move</source>
        <translation>Bei jedem Zug</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>The solver&apos;s refresh rate: &quot;Every&quot;, a blank, a number, &quot; Moves&quot; (&quot;Every 1000 Moves&quot;).</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source> Moves</source>
        <extracomment>The solver&apos;s refresh rate: &quot;Every&quot;, a blank, a number, &quot; Moves&quot; (&quot;Every 1000 Moves&quot;).</extracomment>
        <translation> Züge</translation>
    </message>
    <message>
        <source>No Solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>At the current position, there is no solution to this game.<byte value="xd"/>
Undo a few moves and try solving again.</source>
        <translation>In der aktuellen Stellung hat dieses Spiel keine Lösung.<byte value="xd"/>
Nehmen Sie einige Züge zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Solved Successfully</source>
        <translation>Erfolgreich gelöst</translation>
    </message>
    <message>
        <source>The game has been solved!</source>
        <translation>Das Spiel wurde gelöst!</translation>
    </message>
    <message>
        <source>Backtrack?</source>
        <translation>Zurücknehmen?</translation>
    </message>
    <message>
        <source>Do you want to backtrack before closing?</source>
        <translation>Möchten Sie die Züge der Suche vor dem Schließen zurücknehmen?</translation>
    </message>
    <message>
        <source>Solve?</source>
        <translation>Lösen?</translation>
    </message>
    <message>
        <source>You have made less than 40 moves before choosing Solve.<byte value="xd"/>
It may take several hours, or even days, to test for a solution.<byte value="xd"/>
It is recommended that you use the &quot;Solve&quot; feature only with games that<byte value="xd"/>
have 40 or more completed moves.  Proceed?</source>
        <translation>Sie haben weniger als 40 Züge gemacht, bevor Sie „Lösen“ gewählt haben.<byte value="xd"/>
Die Suche nach einer Lösung kann mehrere Stunden oder sogar Tage dauern.<byte value="xd"/>
Es wird empfohlen, „Lösen“ nur bei Spielen zu verwenden,<byte value="xd"/>
die 40 oder mehr Züge haben.  Fortfahren?</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the command&apos;s name.</extracomment>
        <translation>Mit „%1 --help“ erhalten Sie weitere Informationen.
</translation>
    </message>
    <message>
        <source>Show &amp;Why</source>
        <translation>&amp;Warum zeigen</translation>
    </message>
    <message>
        <source>The knight has no jump left.</source>
        <translation>Der Springer hat keinen Sprung mehr.</translation>
    </message>
    <message>
        <source>%1 can no longer be reached.</source>
        <translation>Nicht mehr erreichbar: %1.</translation>
    </message>
    <message>
        <source>%1 have one way in each; only the last square of a tour may have one.</source>
        <translation>%1 haben je nur noch einen Zugang; nur das letzte Feld eines Rundgangs darf nur einen haben.</translation>
    </message>
    <message>
        <source>%1 is cut off from the knight.</source>
        <translation>%1 ist vom Springer abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 are cut off from the knight.</source>
        <translation>%1 sind vom Springer abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 is cut off from the other unvisited squares; the knight can visit only one part.</source>
        <translation>%1 ist von den übrigen unbesuchten Feldern abgeschnitten; der Springer kann nur einen Teil besuchen.</translation>
    </message>
    <message>
        <source>%1 are cut off from the other unvisited squares; the knight can visit only one part.</source>
        <translation>%1 sind von den übrigen unbesuchten Feldern abgeschnitten; der Springer kann nur einen Teil besuchen.</translation>
    </message>
    <message>
        <source>%1 light and %2 dark squares are left; the knight changes colour at every jump, so it cannot visit them all.</source>
        <translation>Es bleiben %1 helle und %2 dunkle Felder; der Springer wechselt bei jedem Sprung die Farbe und kann daher nicht alle besuchen.</translation>
    </message>
    <message>
        <source>Every way on runs into a dead end.</source>
        <translation>Jeder Weg von hier führt in eine Sackgasse.</translation>
    </message>
    <message>
        <source>Move %1 left the knight no jump.</source>
        <translation>Zug&#xa0;%1 ließ dem Springer keinen Sprung.</translation>
    </message>
    <message>
        <source>Move %1 left %2 no way in.</source>
        <translation>Nach Zug&#xa0;%1 führt kein Weg mehr nach %2.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in.</source>
        <translation>Zug&#xa0;%1 ließ %2 nur einen Zugang.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in each.</source>
        <translation>Zug&#xa0;%1 ließ %2 je nur einen Zugang.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the knight.</source>
        <translation>Zug&#xa0;%1 schnitt %2 vom Springer ab.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the other unvisited squares.</source>
        <translation>Zug&#xa0;%1 schnitt %2 von den übrigen unbesuchten Feldern ab.</translation>
    </message>
    <message>
        <source>Move %1 left %2 light and %3 dark squares.</source>
        <translation>Zug&#xa0;%1 ließ %2 helle und %3 dunkle Felder übrig.</translation>
    </message>
    <message>
        <source>After move %1 every way on runs into a dead end.</source>
        <translation>Nach Zug&#xa0;%1 führt jeder Weg in eine Sackgasse.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 other squares</source>
        <translation>%1 weitere Felder</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Die Datei wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The last position from which one could was after move %1. Take the last move back?</source>
        <translation>Möglich war das zuletzt nach Zug&#xa0;%1. Den letzten Zug zurücknehmen?</translation>
    </message>
    <message>
        <source>The full tour is complete.</source>
        <translation>Der vollständige Rundgang ist vollendet.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, move %3</source>
        <extracomment>A move as a screen reader speaks it: the square, &quot;knight&quot;, the move&apos;s number.</extracomment>
        <translation>%1, %2, Zug&#xa0;%3</translation>
    </message>
    <message>
        <source>%1: no jump</source>
        <extracomment>A refused square as a screen reader speaks it: &quot;D7: no jump&quot;.</extracomment>
        <translation>%1: kein Sprung</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Markiert: %1.</translation>
    </message>
    <message>
        <source>Score list</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Rank %1: %2 moves in %3</source>
        <translation>Platz %1: %2 Züge in %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
    <message>
        <source>Stopped at move %1</source>
        <translation>Angehalten bei Zug&#xa0;%1</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value</source>
        <extracomment>%1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: Option „%2“ braucht einen Wert</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1: unbekannte Option „%2“</translation>
    </message>
    <message>
        <source>%1: not a game file, ignored: &apos;%2&apos; (a game file&apos;s name ends in .knight)
</source>
        <extracomment>%1 is the command&apos;s name, %2 the ignored arguments.</extracomment>
        <translation>%1: keine Spieldatei, übergangen: „%2“ (der Name einer Spieldatei endet auf .knight)
</translation>
    </message>
    <message>
        <source>Open jumps: %1.</source>
        <extracomment>Said by the S key: the squares the knight can jump to, &quot;C5, D6, F6&quot;.</extracomment>
        <translation>Mögliche Sprünge: %1.</translation>
    </message>
    <message>
        <source>No open jumps.</source>
        <extracomment>Said by the S key when the knight has no jump left (or is not on the board yet).</extracomment>
        <translation>Keine möglichen Sprünge.</translation>
    </message>
    <message>
        <source>Move %1, time %2</source>
        <extracomment>Said by the T key: the move&apos;s number and the game&apos;s time (&quot;Move 5, time 0:01:23.4&quot;).</extracomment>
        <translation>Zug %1, Zeit %2</translation>
    </message>
    <message>
        <source>Last moves: %1.</source>
        <extracomment>Said by the R key: the last moves, oldest first (&quot;Last moves: 3 B3, 4 D2, 5 C4.&quot;).</extracomment>
        <translation>Letzte Züge: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One of the last moves: its number and its square (&quot;5 C4&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No moves yet.</source>
        <extracomment>Said by the R key before the first square is chosen.</extracomment>
        <translation>Noch keine Züge.</translation>
    </message>
    <message>
        <source>%1: edge of the board</source>
        <extracomment>Said by an arrow key that would leave the board: the square the cursor stays on.</extracomment>
        <translation>%1: Rand des Bretts</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Spoken when Tab reaches a link of the help page (%1 the link&apos;s text).</extracomment>
        <translation>Verweis: %1</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <extracomment>Spoken on every step and seek of a replay: the move&apos;s number and its square (&quot;Move 2: B6&quot;).</extracomment>
        <translation>Zug %1: %2</translation>
    </message>
    <message>
        <source>%1: no display to show the game on: DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) must name a running desktop
</source>
        <extracomment>%1 is the command&apos;s name. DISPLAY and WAYLAND_DISPLAY are the variables&apos; names and stay.</extracomment>
        <translation>%1: keine Anzeige für das Spiel: DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) muss einen laufenden Desktop nennen
</translation>
    </message>
    <message>
        <source>%1 has a single way in, so a tour would have to end there; but from here a tour ends on a dark square.</source>
        <translation>%1 hat nur einen Zugang, also müsste ein Rundgang dort enden; doch von hier aus endet ein Rundgang auf einem dunklen Feld.</translation>
    </message>
    <message>
        <source>%1 has a single way in, so a tour would have to end there; but from here a tour ends on a light square.</source>
        <translation>%1 hat nur einen Zugang, also müsste ein Rundgang dort enden; doch von hier aus endet ein Rundgang auf einem hellen Feld.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in, on a square of the wrong colour to be last.</source>
        <translation>Zug&#xa0;%1 ließ %2 nur einen Zugang; als letztes Feld hat es die falsche Farbe.</translation>
    </message>
    <message>
        <source>Do you want to try saving your score again?</source>
        <translation>Möchten Sie noch einmal versuchen, Ihr Ergebnis zu speichern?</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which already exists.
Do you want to replace it?</source>
        <translation>%1 ist eine Verknüpfung auf %2, die bereits existiert.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>%1 %2, %3 moves, %4</source>
        <extracomment>A row of the score list as a screen reader speaks it: rank (&quot;1.&quot;), name, moves, time.</extracomment>
        <translation>%1 %2, %3 Züge, %4</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <extracomment>Said by Backspace when there is no move to take back (on the first square).</extracomment>
        <translation>Kein Zug zum Zurücknehmen.</translation>
    </message>
    <message>
        <source>The piece has no jump left.</source>
        <translation>Die Figur hat keinen Sprung mehr.</translation>
    </message>
    <message>
        <source>%1 is cut off from the piece.</source>
        <translation>%1 ist von der Figur abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 are cut off from the piece.</source>
        <translation>%1 sind von der Figur abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 is cut off from the other unvisited squares; the piece can visit only one part.</source>
        <translation>%1 ist von den übrigen unbesuchten Feldern abgeschnitten; die Figur kann nur einen Teil besuchen.</translation>
    </message>
    <message>
        <source>%1 are cut off from the other unvisited squares; the piece can visit only one part.</source>
        <translation>%1 sind von den übrigen unbesuchten Feldern abgeschnitten; die Figur kann nur einen Teil besuchen.</translation>
    </message>
    <message>
        <source>%1 light and %2 dark squares are left; the piece changes colour at every jump, so it cannot visit them all.</source>
        <translation>Es bleiben %1 helle und %2 dunkle Felder; die Figur wechselt bei jedem Sprung die Farbe und kann daher nicht alle besuchen.</translation>
    </message>
    <message>
        <source>The piece never changes colour, so it can never reach the %1 squares of the other colour.</source>
        <extracomment>%1 is a number of squares.</extracomment>
        <translation>Die Figur wechselt nie die Farbe und kann daher die %1 Felder der anderen Farbe nie erreichen.</translation>
    </message>
    <message>
        <source>This board has no tour for this piece from any first square.</source>
        <translation>Auf diesem Brett gibt es für diese Figur von keinem ersten Feld aus einen Rundgang.</translation>
    </message>
    <message>
        <source>Move %1 left the piece no jump.</source>
        <translation>Zug&#xa0;%1 ließ der Figur keinen Sprung.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the piece.</source>
        <translation>Zug&#xa0;%1 schnitt %2 von der Figur ab.</translation>
    </message>
    <message>
        <source>It is a closed tour: the piece could jump back to where it began.</source>
        <extracomment>The closed-tour line of a piece other than the knight.</extracomment>
        <translation>Es ist ein geschlossener Rundgang: Die Figur könnte zu ihrem Ausgangsfeld zurückspringen.</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Kamel</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Giraffe</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>%1×%2 %3</source>
        <extracomment>The caption&apos;s board and piece: %1 the width, %2 the height, %3 the piece (&quot;10×10 Zebra&quot;).</extracomment>
        <translation>%1×%2 %3</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Piece:</source>
        <translation>&amp;Figur:</translation>
    </message>
    <message>
        <source>&amp;Leaps:</source>
        <extracomment>The custom piece&apos;s leaps; the text field takes them as 1,2 or 3,0;2,2.</extracomment>
        <translation>&amp;Sprünge:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Each leap a,b (0 &lt;= a &lt;= b &lt;= 4) jumps a squares one way and b the other.</source>
        <translation>Jeder Sprung a,b (0 &lt;= a &lt;= b &lt;= 4) springt a Felder in die eine Richtung und b in die andere.</translation>
    </message>
    <message>
        <source>Jumps of the piece</source>
        <translation>Sprünge der Figur</translation>
    </message>
    <message>
        <source>%1 jumps from a square</source>
        <extracomment>%1 is the number of squares the piece can jump to from the middle of a large board.</extracomment>
        <translation>%1 Sprünge von einem Feld</translation>
    </message>
    <message>
        <source>%1 squares of the board are still empty.<byte value="xd"/>
It may take several hours, or even days, to test for a solution.<byte value="xd"/>
It is recommended that you use the &quot;Solve&quot; feature only with games that<byte value="xd"/>
have %2 or fewer empty squares.  Proceed?</source>
        <extracomment>%1 is the number of empty squares, %2 the largest number the Solve feature is meant for.</extracomment>
        <translation>%1 Felder des Bretts sind noch leer.<byte value="xd"/>
Die Suche nach einer Lösung kann mehrere Stunden oder sogar Tage dauern.<byte value="xd"/>
Es wird empfohlen, „Lösen“ nur bei Spielen zu verwenden,<byte value="xd"/>
die %2 oder weniger leere Felder haben.  Fortfahren?</translation>
    </message>
    <message>
        <source>The leaps are not valid.<byte value="xd"/>
Write them as a,b with 0 &lt;= a &lt;= b &lt;= 4, separated by semicolons,<byte value="xd"/>
such as 1,2 or 3,0;2,2.</source>
        <translation>Die Sprünge sind ungültig.<byte value="xd"/>
Schreiben Sie sie als a,b mit 0 &lt;= a &lt;= b &lt;= 4, durch Strichpunkte getrennt,<byte value="xd"/>
etwa 1,2 oder 3,0;2,2.</translation>
    </message>
    <message>
        <source>%1: invalid board size &apos;%2&apos; (WIDTHxHEIGHT, each 3 to 16, such as 10x10)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. WIDTHxHEIGHT may be translated; 10x10 stays as it is written on the command line.</extracomment>
        <translation>%1: ungültige Brettgröße „%2“ (BREITExHÖHE, je 3 bis 16, etwa 10x10)</translation>
    </message>
    <message>
        <source>%1: invalid piece &apos;%2&apos; (Knight, Camel, Zebra, Giraffe, Star, or leaps a,b with 0 &lt;= a &lt;= b &lt;= 4 such as 1,2 or 3,0;2,2)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. The piece names and the leaps stay as they are written on the command line.</extracomment>
        <translation>%1: ungültige Figur „%2“ (Knight, Camel, Zebra, Giraffe, Star oder Sprünge a,b mit 0 &lt;= a &lt;= b &lt;= 4 wie 1,2 oder 3,0;2,2)</translation>
    </message>
    <message>
        <source>piece</source>
        <extracomment>The square of a piece of the player&apos;s own leaps, for a screen reader.</extracomment>
        <translation>Figur</translation>
    </message>
    <message>
        <source>%1: invalid picture size &apos;%2&apos; (%3 to %4 pixels)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed; %3 and %4 the least and largest.</extracomment>
        <translation>%1: ungültige Bildgröße „%2“ (%3 bis %4 Pixel)</translation>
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
                  zeichnet Brett, Weg und Zugnummern des gespeicherten Spiels in
                  OUT.svg oder OUT.png (N Pixel, %2 bis %3, sonst %4) und endet
</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>%1 is the command&apos;s name, %2 the file&apos;s name, %3 why it failed.</extracomment>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>Print Moves with the &amp;Board&apos;s Picture</source>
        <translation>Züge mit dem &amp;Bild des Bretts drucken</translation>
    </message>
    <message>
        <source>SVG Picture (*.svg)|*.svg|PNG Picture (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>SVG-Bild (*.svg)|*.svg|PNG-Bild (*.png)|*.png|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>The picture&apos;s size in pixels (%1 to %2):</source>
        <extracomment>%1 and %2 are the least and the largest size.</extracomment>
        <translation>Größe des Bildes in Pixeln (%1 bis %2):</translation>
    </message>
    <message>
        <source>Your picture was not saved due to the following error:</source>
        <translation>Ihr Bild wurde wegen des folgenden Fehlers nicht gespeichert:</translation>
    </message>
    <message>
        <source>a picture&apos;s name ends in .svg or .png</source>
        <translation>der Name eines Bildes endet auf .svg oder .png</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>Bild s&amp;peichern...</translation>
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
        <translation>Aufruf: %1 [OPTION]... [GAME.knight]
Ein Springerrundgang-Rätsel. Ein gespeichertes Spiel, das auf der Befehlszeile genannt
wird (ein Name, der auf .knight endet), öffnet sich beim Start; ein relativer Name wird
vom aktuellen Ordner aus gesucht.

  -h, --help      diese Hilfe anzeigen und beenden
  -v, --version   die Version anzeigen und beenden
  --board WxH     auf einem Brett von W mal H Feldern spielen (je 3 bis 16)
  --piece NAME    mit Knight (Springer), Camel (Kamel), Zebra, Giraffe, Star (Stern)
                  oder einer Figur aus Sprüngen wie 1,2 oder 3,0;2,2 spielen
                  (jeder Sprung a,b mit 0 &lt;= a &lt;= b &lt;= 4)
  --goal GOAL     any (das Brett füllen), closed (einen Sprung vom ersten Feld
                  entfernt enden) oder magic (der volle Rundgang eines quadratischen
                  Bretts wird auf magische Summen geprüft)
  --rules RULES   easy, medium, hard oder expert: weniger Tipps, kein Rückgängig,
                  keine hervorgehobenen Sprünge
  --              Ende der Optionen: ein Name danach ist eine Spieldatei, auch wenn er
                  mit „-“ beginnt

Die Optionen, die jedes Qt-Programm kennt (etwa -platform NAME, -style NAME oder
-session ID), werden an Qt weitergegeben.
</translation>
    </message>
    <message>
        <source>%1: invalid goal &apos;%2&apos; (any, closed or magic)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. any, closed and magic stay as they are written on the command line.</extracomment>
        <translation>%1: ungültiges Ziel „%2“ (any, closed oder magic)</translation>
    </message>
    <message>
        <source>%1: invalid rules &apos;%2&apos; (easy, medium, hard or expert)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. The preset names stay as they are written on the command line.</extracomment>
        <translation>%1: ungültige Regeln „%2“ (easy, medium, hard oder expert)</translation>
    </message>
    <message>
        <source>%1: the magic goal needs a square board, not &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name, %2 the board size.</extracomment>
        <translation>%1: das Ziel magic braucht ein quadratisches Brett, nicht „%2“</translation>
    </message>
    <message>
        <source>Every square is visited, but the tour is not closed: the last square is not a jump away from the first, so the goal of a closed tour is missed.</source>
        <translation>Alle Felder sind besucht, aber der Rundgang ist nicht geschlossen: Das letzte Feld liegt keinen Sprung vom ersten entfernt, das Ziel eines geschlossenen Rundgangs ist also verfehlt.</translation>
    </message>
    <message>
        <source>It is a magic tour: every row, every column and both diagonals add up to %1.</source>
        <translation>Es ist ein magischer Rundgang: Jede Reihe, jede Spalte und beide Diagonalen ergeben %1.</translation>
    </message>
    <message>
        <source>It is a semi-magic tour: every row and every column add up to %1; the diagonals add up to %2 and %3.</source>
        <extracomment>%1 the sum of every row and column, %2 and %3 the diagonals&apos; sums (from the top-left and the top-right corner).</extracomment>
        <translation>Es ist ein halbmagischer Rundgang: Jede Reihe und jede Spalte ergibt %1; die Diagonalen ergeben %2 und %3.</translation>
    </message>
    <message>
        <source>It is not a semi-magic tour: the rows and columns would each add up to %1. Rows: %2. Columns: %3.</source>
        <extracomment>%1 the sum a magic tour has in every line; %2 the rows&apos; sums from the top, %3 the columns&apos; from the left, each list separated by commas.</extracomment>
        <translation>Es ist kein halbmagischer Rundgang: Reihen und Spalten müssten jeweils %1 ergeben. Reihen: %2. Spalten: %3.</translation>
    </message>
    <message>
        <source>Any tour</source>
        <translation>Beliebiger Rundgang</translation>
    </message>
    <message>
        <source>Closed tour</source>
        <translation>Geschlossener Rundgang</translation>
    </message>
    <message>
        <source>Magic check</source>
        <translation>Magische Prüfung</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Custom rules</source>
        <translation>Eigene Regeln</translation>
    </message>
    <message>
        <source>Goal and Rules</source>
        <translation>Ziel und Regeln</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Regeln:</translation>
    </message>
    <message>
        <source>Highlight the &amp;jumps</source>
        <translation>Sprünge her&amp;vorheben</translation>
    </message>
    <message>
        <source>Allow &amp;undo</source>
        <translation>R&amp;ückgängig erlauben</translation>
    </message>
    <message>
        <source>H&amp;ints:</source>
        <translation>&amp;Tipps:</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>The number of hints a game allows: any number.</extracomment>
        <translation>Beliebig viele</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The number of hints a game allows: none.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The magic check needs a square board: a finished tour is checked for equal sums of the move numbers in every row and column (and both diagonals).</source>
        <translation>Die magische Prüfung braucht ein quadratisches Brett: Ein fertiger Rundgang wird darauf geprüft, ob die Zugnummern in jeder Reihe und Spalte (und in beiden Diagonalen) dieselbe Summe ergeben.</translation>
    </message>
    <message>
        <source>The magic check needs a square board. Make the width and the height the same, or choose another goal.</source>
        <translation>Die magische Prüfung braucht ein quadratisches Brett. Machen Sie Breite und Höhe gleich, oder wählen Sie ein anderes Ziel.</translation>
    </message>
    <message>
        <source>The rules of this game allow no hints.</source>
        <translation>Die Regeln dieses Spiels erlauben keine Tipps.</translation>
    </message>
    <message>
        <source>This game&apos;s hints are used up.</source>
        <translation>Die Tipps dieses Spiels sind aufgebraucht.</translation>
    </message>
    <message>
        <source>Hints left in this game: %1. Take one?</source>
        <extracomment>%1 is the number of hints the rules still allow in this game (1 to 9).</extracomment>
        <translation>Verbleibende Tipps in diesem Spiel: %1. Einen nehmen?</translation>
    </message>
    <message>
        <source>There is no hint for the magic check: any full tour is checked when it is finished.</source>
        <translation>Für die magische Prüfung gibt es keinen Tipp: Jeder volle Rundgang wird geprüft, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>The rules of this game keep the tour status hidden.</source>
        <translation>Die Regeln dieses Spiels halten den Rundgangstatus verborgen.</translation>
    </message>
    <message>
        <source>No closed tour can be completed from here.</source>
        <translation>Von hier aus lässt sich kein geschlossener Rundgang mehr vollenden.</translation>
    </message>
    <message>
        <source>A closed tour is still possible.</source>
        <translation>Ein geschlossener Rundgang ist noch möglich.</translation>
    </message>
    <message>
        <source>No closed tour is possible any more (since move %1).</source>
        <translation>Kein geschlossener Rundgang mehr möglich (seit Zug&#xa0;%1).</translation>
    </message>
    <message>
        <source>The board has an odd number of squares, and the piece changes colour at every jump: a tour around it cannot close.</source>
        <translation>Das Brett hat eine ungerade Zahl von Feldern, und die Figur wechselt bei jedem Sprung die Farbe: Ein Rundgang darauf kann sich nicht schließen.</translation>
    </message>
    <message>
        <source>The first square&apos;s last free neighbour was used.</source>
        <translation>Der letzte freie Nachbar des ersten Feldes wurde besetzt.</translation>
    </message>
    <message>
        <source>No way through the free squares ends a jump from the first square.</source>
        <translation>Kein Weg durch die freien Felder endet einen Sprung vom ersten Feld entfernt.</translation>
    </message>
    <message>
        <source>Custom rules (%1, %2, %3)</source>
        <extracomment>Custom rules named in full, as the score lists tell them apart: %1 whether the jumps are highlighted, %2 whether undo is allowed, %3 the hints allowed.</extracomment>
        <translation>Eigene Regeln (%1, %2, %3)</translation>
    </message>
    <message>
        <source>jumps highlighted</source>
        <translation>Sprünge hervorgehoben</translation>
    </message>
    <message>
        <source>jumps not highlighted</source>
        <translation>Sprünge nicht hervorgehoben</translation>
    </message>
    <message>
        <source>undo allowed</source>
        <translation>Rückgängig erlaubt</translation>
    </message>
    <message>
        <source>no undo</source>
        <translation>kein Rückgängig</translation>
    </message>
    <message>
        <source>any hints</source>
        <translation>beliebig viele Tipps</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>keine Tipps</translation>
    </message>
    <message>
        <source>hints: %1</source>
        <extracomment>%1 the number of hints a game allows, 1 to 9.</extracomment>
        <translation>Tipps: %1</translation>
    </message>
    <message>
        <source>Show the Move &amp;Numbers as a Square...</source>
        <translation>Zug&amp;nummern als Quadrat zeigen...</translation>
    </message>
    <message>
        <source>Move Numbers</source>
        <translation>Zugnummern</translation>
    </message>
    <message>
        <source>Move number on each square</source>
        <translation>Zugnummer auf jedem Feld</translation>
    </message>
    <message>
        <source>&amp;Lists of:</source>
        <translation>&amp;Listen von:</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the score lists of every board, piece, goal and rules?</source>
        <translation>Möchten Sie die Bestenlisten aller Bretter, Figuren, Ziele und Regeln wirklich leeren?</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <extracomment>The scores window&apos;s title for another board, piece, goal or rules: %1 the board, piece, goal and rules (&quot;6×6 Knight, Closed tour, Expert&quot;). The high list holds the games that filled more than half of that board.</extracomment>
        <translation>Obere Liste: %1</translation>
    </message>
    <message>
        <source>Low Scores: %1</source>
        <extracomment>The same for the low list: the games that filled half of the board or less.</extracomment>
        <translation>Untere Liste: %1</translation>
    </message>
    <message>
        <source>camel</source>
        <extracomment>The square of the named pieces other than the knight, for a screen reader (&quot;E3, camel&quot;).</extracomment>
        <translation>Kamel</translation>
    </message>
    <message>
        <source>zebra</source>
        <extracomment>The square of a zebra, for a screen reader (&quot;E3, zebra&quot;).</extracomment>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>giraffe</source>
        <extracomment>The square of a giraffe, for a screen reader (&quot;E3, giraffe&quot;).</extracomment>
        <translation>Giraffe</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The square of the star (the piece of leaps 3,0 and 2,2), for a screen reader (&quot;E3, star&quot;).</extracomment>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Configuration:</source>
        <translation>&amp;Konfiguration:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>C&amp;lear Statistics</source>
        <translation>Statistik &amp;leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Partien</translation>
    </message>
    <message>
        <source>Completed tours</source>
        <translation>Vollständige Rundgänge</translation>
    </message>
    <message>
        <source>Games with help</source>
        <extracomment>Games in which a hint, the solver or autoplay had a hand.</extracomment>
        <translation>Partien mit Hilfe</translation>
    </message>
    <message>
        <source>Games left unfinished</source>
        <translation>Unvollendet verlassene Partien</translation>
    </message>
    <message>
        <source>Best time</source>
        <extracomment>Of the completed tours without help.</extracomment>
        <translation>Beste Zeit</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mittlere Zeit (Median)</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>A time that no completed tour gives yet.</extracomment>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>Longest game</source>
        <extracomment>The squares filled of the game that filled most.</extracomment>
        <translation>Längste Partie</translation>
    </message>
    <message>
        <source>Time of the longest game</source>
        <translation>Zeit der längsten Partie</translation>
    </message>
    <message>
        <source>Squares filled: %1 to %2</source>
        <extracomment>A bar of the histogram: games that filled from %1 to %2 squares.</extracomment>
        <translation>Gefüllte Felder: %1 bis %2</translation>
    </message>
    <message>
        <source>Squares filled: %1</source>
        <extracomment>A bar of the histogram: games that filled %1 squares.</extracomment>
        <translation>Gefüllte Felder: %1</translation>
    </message>
    <message>
        <source>Games ended on %1</source>
        <extracomment>%1 a square&apos;s name.</extracomment>
        <translation>Partien mit Ende auf %1</translation>
    </message>
    <message>
        <source>Tours lost on %1</source>
        <extracomment>%1 a square&apos;s name.</extracomment>
        <translation>Rundgänge verloren auf %1</translation>
    </message>
    <message>
        <source>Tours lost where the analysis ran out of time</source>
        <translation>Rundgänge verloren, Ort nicht rechtzeitig ermittelt</translation>
    </message>
    <message>
        <source>Game %1: squares filled</source>
        <extracomment>%1 the game&apos;s number, oldest first.</extracomment>
        <translation>Partie %1: gefüllte Felder</translation>
    </message>
    <message>
        <source>Games by squares filled</source>
        <translation>Partien nach gefüllten Feldern</translation>
    </message>
    <message>
        <source>Where games ended</source>
        <translation>Wo Partien endeten</translation>
    </message>
    <message>
        <source>Where the tour was lost</source>
        <translation>Wo der Rundgang verloren ging</translation>
    </message>
    <message>
        <source>Squares filled, game by game</source>
        <translation>Gefüllte Felder, Partie für Partie</translation>
    </message>
    <message>
        <source>A plot; the table holds the same figures.</source>
        <translation>Ein Diagramm; die Tabelle enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>No games of this configuration yet.</source>
        <translation>Noch keine Partien in dieser Konfiguration.</translation>
    </message>
    <message>
        <source>Clear Statistics?</source>
        <translation>Statistik leeren?</translation>
    </message>
    <message>
        <source>The statistics file is damaged:</source>
        <extracomment>The damaged statistics file&apos;s name follows on the next line.</extracomment>
        <translation>Die Statistikdatei ist beschädigt:</translation>
    </message>
    <message>
        <source>It was kept as:</source>
        <extracomment>The name the damaged statistics file was given follows on the next line.</extracomment>
        <translation>Sie wurde aufbewahrt als:</translation>
    </message>
    <message>
        <source>New statistics are started.</source>
        <translation>Eine neue Statistik wird begonnen.</translation>
    </message>
    <message>
        <source>The statistics could not be read from &quot;%1&quot; due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>Die Statistik konnte wegen des folgenden Fehlers nicht aus „%1“ gelesen werden:</translation>
    </message>
    <message>
        <source>The game was not recorded in the statistics &quot;%1&quot; due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>Die Partie wurde wegen des folgenden Fehlers nicht in die Statistik „%1“ eingetragen:</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; were not cleared due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>Die Statistik „%1“ wurde wegen des folgenden Fehlers nicht geleert:</translation>
    </message>
    <message>
        <source>Clear the statistics of %1?</source>
        <extracomment>%1 the configuration&apos;s name; the other configurations keep theirs.</extracomment>
        <translation>Statistik von %1 leeren?</translation>
    </message>
    <message>
        <source>%1 submenu</source>
        <extracomment>A menu item that opens a further menu, as a screen reader says it (%1 the item&apos;s caption)</extracomment>
        <translation>Untermenü %1</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
</context>
<context>
    <name>frmGame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Neu s&amp;tarten</translation>
    </message>
    <message>
        <source>So&amp;lve...</source>
        <translation>&amp;Lösen...</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>&amp;Automatisch spielen</translation>
    </message>
    <message>
        <source>O&amp;pen Replay...</source>
        <translation>&amp;Wiedergabe öffnen...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Replay...</source>
        <translation>Wiedergabe s&amp;peichern...</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Beenden	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Command History...</source>
        <translation>&amp;Befehlsverlauf...</translation>
    </message>
    <message>
        <source>Chess&amp;board</source>
        <translation>&amp;Schachbrett</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Instant Replay...</source>
        <translation>&amp;Sofortwiedergabe...</translation>
    </message>
    <message>
        <source>&amp;Move History...</source>
        <translation>&amp;Zugverlauf...</translation>
    </message>
    <message>
        <source>Show &amp;Score</source>
        <translation>&amp;Punkte anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Time</source>
        <translation>Z&amp;eit anzeigen</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Bestenliste (ab 33 Feldern)...</translation>
    </message>
    <message>
        <source>&amp;Low Scores...</source>
        <translation>Bestenliste (&amp;unter 33 Feldern)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Calvetra...</source>
        <translation>Ü&amp;ber Calvetra...</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Screen Reader</source>
        <translation>&amp;Tastatur und Bildschirmleser</translation>
    </message>
    <message>
        <source>Var&amp;iant...</source>
        <translation>&amp;Variante...</translation>
    </message>
    <message>
        <source>Expor&amp;t Picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>&amp;Weg</translation>
    </message>
    <message>
        <source>Move &amp;Numbers</source>
        <translation>Zugnu&amp;mmern</translation>
    </message>
    <message>
        <source>Statisti&amp;cs...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
</context>
</TS>
