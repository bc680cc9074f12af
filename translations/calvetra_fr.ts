<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Calvetra</name>
    <message>
        <source>About picture</source>
        <translation>Image «&#xa0;À propos&#xa0;»</translation>
    </message>
    <message>
        <source>About Calvetra</source>
        <translation>À propos de Calvetra</translation>
    </message>
    <message>
        <source>A knight&apos;s-tour puzzle for the desktop</source>
        <translation>Un casse-tête du parcours du cavalier pour votre ordinateur</translation>
    </message>
    <message>
        <source>This software and the accompanying files are provided &quot;as is&quot; and without warranties as to performance of the software and the accompanying files or any other warranties whether expressed or implied.  No warranty of fitness for a particular purpose is offered.</source>
        <translation>Ce logiciel et les fichiers qui l&apos;accompagnent sont fournis «&#xa0;tels quels&#xa0;», sans garantie quant aux performances du logiciel et des fichiers qui l&apos;accompagnent, ni aucune autre garantie, expresse ou implicite.  Aucune garantie d&apos;adéquation à un usage particulier n&apos;est offerte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You Win! picture</source>
        <translation>Image «&#xa0;Gagné&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>You Win!</source>
        <translation>Gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Calvetra Chessboards (*.chessboard;*.che)|*.chessboard;*.che|All Files (*.*)|*.*</source>
        <translation>Échiquiers Calvetra (*.chessboard;*.che)|*.chessboard;*.che|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Your chessboard was not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Votre échiquier n&apos;a pas été enregistré dans «&#xa0;%1&#xa0;» à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>Calvetra Games (*.knight;*.kni)|*.knight;*.kni|All Files (*.*)|*.*</source>
        <translation>Parties Calvetra (*.knight;*.kni)|*.knight;*.kni|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Open Game?</source>
        <translation>Ouvrir une partie&#xa0;?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you want to open a game?</source>
        <translation>Votre partie en cours n&apos;est pas terminée. Voulez-vous ouvrir une partie&#xa0;?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>This game is over. Do you want to watch a replay of it instead?</source>
        <translation>Cette partie est terminée. Voulez-vous plutôt en regarder la rediffusion&#xa0;?</translation>
    </message>
    <message>
        <source>This is not a Calvetra Game File!</source>
        <translation>Ce n&apos;est pas un fichier de partie Calvetra&#xa0;!</translation>
    </message>
    <message>
        <source>Your file could not be opened due to the following error:</source>
        <translation>Votre fichier n&apos;a pas pu être ouvert à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>View &amp;Replay</source>
        <translation>Voir la &amp;rediffusion</translation>
    </message>
    <message>
        <source>&amp;Submit to Scores</source>
        <translation>&amp;Inscrire le score</translation>
    </message>
    <message>
        <source>Congratulations, you have mastered Calvetra.</source>
        <translation>Félicitations, vous maîtrisez Calvetra.</translation>
    </message>
    <message>
        <source>Sorry, there are no more valid moves.</source>
        <translation>Désolé, il n&apos;y a plus de coup valide.</translation>
    </message>
    <message>
        <source>There are no more valid moves.</source>
        <translation>Il n&apos;y a plus de coup valide.</translation>
    </message>
    <message>
        <source>It is a closed tour: the knight could jump back to where it began.</source>
        <translation>C&apos;est un parcours fermé&#xa0;: le cavalier pourrait revenir d&apos;un saut à sa case de départ.</translation>
    </message>
    <message>
        <source>New Game?</source>
        <translation>Nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you want to start a new game?</source>
        <translation>Votre partie en cours n&apos;est pas terminée. Voulez-vous commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Restart?</source>
        <translation>Recommencer&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to restart this game?</source>
        <translation>Voulez-vous vraiment recommencer cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Move History</source>
        <translation>Historique des coups</translation>
    </message>
    <message>
        <source>Command History</source>
        <translation>Historique des commandes</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Annuler/Rétablir jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Un&amp;do</source>
        <translation>&amp;Annuler jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Copy &amp;Moves to Clipboard</source>
        <translation>&amp;Copier les coups dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Save Moves to File...</source>
        <translation>&amp;Enregistrer les coups dans un fichier...</translation>
    </message>
    <message>
        <source>&amp;Print Moves on Default Printer</source>
        <translation>&amp;Imprimer les coups sur l&apos;imprimante par défaut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablissement</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|All Files (*.*)|*.*</source>
        <translation>Texte enrichi RTF (*.rtf)|*.rtf|Texte brut (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Your document was not printed due to the following error:</source>
        <translation>Votre document n&apos;a pas été imprimé à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>Chessboard</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>visited, move </source>
        <extracomment>A square&apos;s state for a screen reader, followed by the move&apos;s number: &quot;visited, move 3&quot;.</extracomment>
        <translation>visitée, coup </translation>
    </message>
    <message>
        <source>open jump</source>
        <translation>saut possible</translation>
    </message>
    <message>
        <source>unvisited</source>
        <translation>non visitée</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Your current game is not finished. Do you really want to exit?</source>
        <translation>Votre partie en cours n&apos;est pas terminée. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Tour St&amp;atus</source>
        <translation>État du &amp;parcours</translation>
    </message>
    <message>
        <source>Hint?</source>
        <translation>Indice&#xa0;?</translation>
    </message>
    <message>
        <source>A game in which a hint is taken does not go to the score lists. Show a hint?</source>
        <translation>Une partie où un indice a été demandé n&apos;entre pas dans les listes de scores. Afficher un indice&#xa0;?</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>No full tour can be completed from here.</source>
        <translation>Aucun parcours complet ne peut plus être achevé à partir d&apos;ici.</translation>
    </message>
    <message>
        <source>The last position from which one could was after move %1. Take the moves back to it?</source>
        <translation>La dernière position qui le permettait suivait le coup&#xa0;%1. Annuler les coups jusqu&apos;à cette position&#xa0;?</translation>
    </message>
    <message>
        <source>No earlier position of this game had one either.</source>
        <translation>Aucune position antérieure de cette partie ne le permettait non plus.</translation>
    </message>
    <message>
        <source>No hint could be found in time.</source>
        <translation>Aucun indice n&apos;a pu être trouvé à temps.</translation>
    </message>
    <message>
        <source>A full tour is still possible.</source>
        <translation>Un parcours complet est encore possible.</translation>
    </message>
    <message>
        <source>No full tour is possible any more (since move %1).</source>
        <translation>Plus aucun parcours complet n&apos;est possible (depuis le coup&#xa0;%1).</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Tour Status</source>
        <translation>État du parcours</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Calvetra Help</source>
        <translation>Aide de Calvetra</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation>Aucune imprimante par défaut n&apos;est installée</translation>
    </message>
    <message>
        <source>The printer could not be started</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The print job could not be completed</source>
        <translation>L&apos;impression n&apos;a pas pu être achevée</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rediffusion</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>Aller à la fi&amp;n</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Advance</source>
        <translation>&amp;Avancer</translation>
    </message>
    <message>
        <source> Advancement: </source>
        <translation> Défilement&#xa0;: </translation>
    </message>
    <message>
        <source>A&amp;utomatic</source>
        <translation>A&amp;utomatique</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Seek:</source>
        <translation>Aller au coup&#xa0;:</translation>
    </message>
    <message>
        <source> sec.</source>
        <extracomment>After the replay&apos;s delay, a number such as &quot;1.5&quot;: &quot;1.5 sec.&quot;.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>End Replay</source>
        <translation>Fin de la rediffusion</translation>
    </message>
    <message>
        <source>Would you like to skip to the end?</source>
        <translation>Voulez-vous passer directement à la fin&#xa0;?</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Game Over...</source>
        <translation>Partie terminée...</translation>
    </message>
    <message>
        <source>&amp;Undo Last Move</source>
        <translation>&amp;Annuler le dernier coup</translation>
    </message>
    <message>
        <source>Scores picture</source>
        <translation>Image des scores</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>No Scores Yet</source>
        <translation>Aucun score pour l&apos;instant</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Entrez votre nom</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <translation>Veuillez entrer votre nom.</translation>
    </message>
    <message>
        <source>Aren&apos;t you forgetting something?</source>
        <translation>Vous n&apos;oubliez pas quelque chose&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;View Replay</source>
        <translation>&amp;Voir la rediffusion</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Your score was not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Votre score n&apos;a pas été enregistré dans «&#xa0;%1&#xa0;» à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores (33&#xa0;cases et plus)</translation>
    </message>
    <message>
        <source>Low Scores</source>
        <translation>Meilleurs scores (moins de 33&#xa0;cases)</translation>
    </message>
    <message>
        <source> Starting Position: </source>
        <translation> Case de départ&#xa0;: </translation>
    </message>
    <message>
        <source> Chessboard: </source>
        <translation> Échiquier&#xa0;: </translation>
    </message>
    <message>
        <source> Highlight: </source>
        <translation> Surbrillance&#xa0;: </translation>
    </message>
    <message>
        <source> Program: </source>
        <translation> Programme&#xa0;: </translation>
    </message>
    <message>
        <source>&amp;Above Position</source>
        <translation>Case &amp;ci-dessus</translation>
    </message>
    <message>
        <source>&amp;Chosen Positon</source>
        <translation>Case c&amp;hoisie</translation>
    </message>
    <message>
        <source>&amp;Random Positon</source>
        <translation>Case &amp;aléatoire</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Aucu&amp;ne</translation>
    </message>
    <message>
        <source>Cursor &amp;Position</source>
        <translation>&amp;Position du curseur</translation>
    </message>
    <message>
        <source>Valid &amp;Moves Only</source>
        <translation>Coups valides se&amp;ulement</translation>
    </message>
    <message>
        <source>Use &amp;Images</source>
        <translation>Utiliser des &amp;images</translation>
    </message>
    <message>
        <source>Defa&amp;ult Configuration</source>
        <translation>Configuration par &amp;défaut</translation>
    </message>
    <message>
        <source>Clear &amp;Score Lists</source>
        <translation>Effacer les listes de &amp;scores</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Couleurs du système</translation>
    </message>
    <message>
        <source>Image Options</source>
        <translation>Options des images</translation>
    </message>
    <message>
        <source>Frame &amp;Width...</source>
        <translation>&amp;Largeur du cadre...</translation>
    </message>
    <message>
        <source>&amp;Borders</source>
        <translation>&amp;Bordures</translation>
    </message>
    <message>
        <source>Starting square board</source>
        <translation>Échiquier de la case de départ</translation>
    </message>
    <message>
        <source>&amp;Stretch Images</source>
        <translation>É&amp;tirer les images</translation>
    </message>
    <message>
        <source>C&amp;enter Images</source>
        <translation>&amp;Centrer les images</translation>
    </message>
    <message>
        <source>Enter the frame width (in pixels).</source>
        <translation>Entrez la largeur du cadre (en pixels).</translation>
    </message>
    <message>
        <source>Valid numbers are between 0 and</source>
        <extracomment>Followed by a blank, the largest width and a full stop.</extracomment>
        <translation>Les nombres valides sont compris entre 0 et</translation>
    </message>
    <message>
        <source>The default value is</source>
        <extracomment>Followed by a blank, the default width and a full stop.</extracomment>
        <translation>La valeur par défaut est</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Active Window Title Bar</source>
        <translation>Barre de titre de la fenêtre active</translation>
    </message>
    <message>
        <source>Inactive Window Title Bar </source>
        <translation>Barre de titre de la fenêtre inactive </translation>
    </message>
    <message>
        <source>Menu Bar </source>
        <translation>Barre de menus </translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Arrière-plan des fenêtres</translation>
    </message>
    <message>
        <source>Window Frame </source>
        <translation>Cadre des fenêtres </translation>
    </message>
    <message>
        <source>Menu Text </source>
        <translation>Texte des menus </translation>
    </message>
    <message>
        <source>Window Text </source>
        <translation>Texte des fenêtres </translation>
    </message>
    <message>
        <source>Title Bar Text </source>
        <translation>Texte de la barre de titre </translation>
    </message>
    <message>
        <source>Active Window Border </source>
        <translation>Bordure de la fenêtre active </translation>
    </message>
    <message>
        <source>Inactive Window Border </source>
        <translation>Bordure de la fenêtre inactive </translation>
    </message>
    <message>
        <source>Application Background </source>
        <translation>Arrière-plan de l&apos;application </translation>
    </message>
    <message>
        <source>Highlight </source>
        <translation>Sélection </translation>
    </message>
    <message>
        <source>Highlight Text </source>
        <translation>Texte sélectionné </translation>
    </message>
    <message>
        <source>3-D Face </source>
        <translation>Face 3D </translation>
    </message>
    <message>
        <source>3-D Shadow </source>
        <translation>Ombre 3D </translation>
    </message>
    <message>
        <source>Disabled Text </source>
        <translation>Texte désactivé </translation>
    </message>
    <message>
        <source>Button Text </source>
        <translation>Texte des boutons </translation>
    </message>
    <message>
        <source>Inactive Window Title Bar Text </source>
        <translation>Texte de la barre de titre inactive </translation>
    </message>
    <message>
        <source>3-D Highlight </source>
        <translation>Reflet 3D </translation>
    </message>
    <message>
        <source>3-D Dark Shadow </source>
        <translation>Ombre foncée 3D </translation>
    </message>
    <message>
        <source>3-D Light Shadow</source>
        <translation>Ombre claire 3D</translation>
    </message>
    <message>
        <source>ToolTip Text </source>
        <translation>Texte des info-bulles </translation>
    </message>
    <message>
        <source>ToolTip Background </source>
        <translation>Arrière-plan des info-bulles </translation>
    </message>
    <message>
        <source>&amp;Light Color...</source>
        <translation>Cases c&amp;laires...</translation>
    </message>
    <message>
        <source>&amp;Light Image...</source>
        <translation>Cases c&amp;laires...</translation>
    </message>
    <message>
        <source>&amp;Dark Color...</source>
        <translation>Cases f&amp;oncées...</translation>
    </message>
    <message>
        <source>&amp;Dark Image...</source>
        <translation>Cases f&amp;oncées...</translation>
    </message>
    <message>
        <source>&amp;Visited Color...</source>
        <translation>Cases visi&amp;tées...</translation>
    </message>
    <message>
        <source>&amp;Visited Image...</source>
        <translation>Cases visi&amp;tées...</translation>
    </message>
    <message>
        <source>&amp;Knight Color...</source>
        <translation>Ca&amp;valier...</translation>
    </message>
    <message>
        <source>&amp;Knight Image...</source>
        <translation>Ca&amp;valier...</translation>
    </message>
    <message>
        <source>&amp;Highlight Color...</source>
        <translation>Su&amp;rbrillance...</translation>
    </message>
    <message>
        <source>&amp;Highlight Image...</source>
        <translation>Su&amp;rbrillance...</translation>
    </message>
    <message>
        <source>&amp;Frame Color...</source>
        <translation>Cadr&amp;e...</translation>
    </message>
    <message>
        <source>&amp;Frame Image...</source>
        <translation>Cadr&amp;e...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the default configuration?</source>
        <translation>Voulez-vous vraiment rétablir la configuration par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the score lists?</source>
        <translation>Voulez-vous vraiment effacer les listes de scores&#xa0;?</translation>
    </message>
    <message>
        <source>All Readable Images|*.bmp; *.dib; *.rle; *.jpg; *.jpeg; *.gif; *.png; *.ico; *.cur|Web Images (*.jpg;*.jpeg;*.gif)|*.jpg; *.jpeg; *.gif|PNG Images (*.png)|*.png|Icons (*.ico;*.cur)|*.ico; *.cur|Windows Images (*.bmp;*.dib;*.rle)|*.bmp; *.dib; *.rle|All Files (*.*)|*.*</source>
        <translation>Toutes les images lisibles|*.bmp; *.dib; *.rle; *.jpg; *.jpeg; *.gif; *.png; *.ico; *.cur|Images Web (*.jpg;*.jpeg;*.gif)|*.jpg; *.jpeg; *.gif|Images PNG (*.png)|*.png|Icônes (*.ico;*.cur)|*.ico; *.cur|Images Windows (*.bmp;*.dib;*.rle)|*.bmp; *.dib; *.rle|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Frame Width</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source> Knight: </source>
        <translation> Cavalier&#xa0;: </translation>
    </message>
    <message>
        <source> Controls: </source>
        <translation> Commandes&#xa0;: </translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Coup&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Case&#xa0;:</translation>
    </message>
    <message>
        <source>Your file was not saved due to the following error:</source>
        <translation>Votre fichier n&apos;a pas été enregistré à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>Your settings were not saved to &quot;%1&quot; due to the following error:</source>
        <translation>Vos réglages n&apos;ont pas été enregistrés dans «&#xa0;%1&#xa0;» à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Trop de fichiers</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Erreur d&apos;imprimante</translation>
    </message>
    <message>
        <source>Sorry...</source>
        <translation>Désolé...</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source> Refresh: </source>
        <translation> Actualisation&#xa0;: </translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Backtrack</source>
        <translation>&amp;Revenir en arrière</translation>
    </message>
    <message>
        <source>Tested:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>On Every Move</source>
        <translation>À chaque coup</translation>
    </message>
    <message>
        <source>Every</source>
        <extracomment>The solver&apos;s refresh rate: &quot;Every&quot;, a blank, a number, &quot; Moves&quot; (&quot;Every 1000 Moves&quot;).</extracomment>
        <translation>Tous les</translation>
    </message>
    <message>
        <source> Moves</source>
        <extracomment>The solver&apos;s refresh rate: &quot;Every&quot;, a blank, a number, &quot; Moves&quot; (&quot;Every 1000 Moves&quot;).</extracomment>
        <translation> coups</translation>
    </message>
    <message>
        <source>No Solution</source>
        <translation>Aucune solution</translation>
    </message>
    <message>
        <source>At the current position, there is no solution to this game.<byte value="xd"/>
Undo a few moves and try solving again.</source>
        <translation>Dans la position actuelle, cette partie n&apos;a pas de solution.<byte value="xd"/>
Défaites quelques coups et essayez de nouveau de la résoudre.</translation>
    </message>
    <message>
        <source>Solved Successfully</source>
        <translation>Résolue avec succès</translation>
    </message>
    <message>
        <source>The game has been solved!</source>
        <translation>La partie a été résolue&#xa0;!</translation>
    </message>
    <message>
        <source>Backtrack?</source>
        <translation>Revenir en arrière&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to backtrack before closing?</source>
        <translation>Voulez-vous annuler les coups de la recherche avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Solve?</source>
        <translation>Résoudre&#xa0;?</translation>
    </message>
    <message>
        <source>You have made less than 40 moves before choosing Solve.<byte value="xd"/>
It may take several hours, or even days, to test for a solution.<byte value="xd"/>
It is recommended that you use the &quot;Solve&quot; feature only with games that<byte value="xd"/>
have 40 or more completed moves.  Proceed?</source>
        <translation>Vous avez joué moins de 40 coups avant de choisir Résoudre.<byte value="xd"/>
La recherche d&apos;une solution peut prendre plusieurs heures, voire plusieurs jours.<byte value="xd"/>
Il est recommandé de n&apos;utiliser la fonction «&#xa0;Résoudre&#xa0;» qu&apos;avec des parties<byte value="xd"/>
de 40 coups ou plus.  Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the command&apos;s name.</extracomment>
        <translation>Essayez « %1 --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Show &amp;Why</source>
        <translation>&amp;Montrer pourquoi</translation>
    </message>
    <message>
        <source>The knight has no jump left.</source>
        <translation>Le cavalier n&apos;a plus aucun saut possible.</translation>
    </message>
    <message>
        <source>%1 can no longer be reached.</source>
        <translation>Il n&apos;est plus possible d&apos;atteindre %1.</translation>
    </message>
    <message>
        <source>%1 have one way in each; only the last square of a tour may have one.</source>
        <translation>%1 n&apos;ont plus chacune qu&apos;un seul accès&#xa0;; seule la dernière case d&apos;un parcours peut n&apos;en avoir qu&apos;un.</translation>
    </message>
    <message>
        <source>%1 is cut off from the knight.</source>
        <translation>%1 est coupée du cavalier.</translation>
    </message>
    <message>
        <source>%1 are cut off from the knight.</source>
        <translation>%1 sont coupées du cavalier.</translation>
    </message>
    <message>
        <source>%1 is cut off from the other unvisited squares; the knight can visit only one part.</source>
        <translation>%1 est coupée des autres cases non visitées&#xa0;; le cavalier ne peut en visiter qu&apos;une partie.</translation>
    </message>
    <message>
        <source>%1 are cut off from the other unvisited squares; the knight can visit only one part.</source>
        <translation>%1 sont coupées des autres cases non visitées&#xa0;; le cavalier ne peut en visiter qu&apos;une partie.</translation>
    </message>
    <message>
        <source>%1 light and %2 dark squares are left; the knight changes colour at every jump, so it cannot visit them all.</source>
        <translation>Il reste %1 cases claires et %2 cases foncées&#xa0;; le cavalier change de couleur à chaque saut, il ne peut donc pas toutes les visiter.</translation>
    </message>
    <message>
        <source>Every way on runs into a dead end.</source>
        <translation>Tous les chemins mènent à une impasse.</translation>
    </message>
    <message>
        <source>Move %1 left the knight no jump.</source>
        <translation>Le coup&#xa0;%1 n&apos;a laissé aucun saut au cavalier.</translation>
    </message>
    <message>
        <source>Move %1 left %2 no way in.</source>
        <translation>Après le coup&#xa0;%1, plus aucun chemin ne mène à %2.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in.</source>
        <translation>Le coup&#xa0;%1 n&apos;a laissé qu&apos;un seul accès à %2.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in each.</source>
        <translation>Le coup&#xa0;%1 n&apos;a laissé qu&apos;un seul accès à chacune des cases %2.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the knight.</source>
        <translation>Le coup&#xa0;%1 a coupé %2 du cavalier.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the other unvisited squares.</source>
        <translation>Le coup&#xa0;%1 a coupé %2 des autres cases non visitées.</translation>
    </message>
    <message>
        <source>Move %1 left %2 light and %3 dark squares.</source>
        <translation>Le coup&#xa0;%1 a laissé %2 cases claires et %3 cases foncées.</translation>
    </message>
    <message>
        <source>After move %1 every way on runs into a dead end.</source>
        <translation>Après le coup&#xa0;%1, tous les chemins mènent à une impasse.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 other squares</source>
        <translation>%1 autres cases</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Le fichier est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The last position from which one could was after move %1. Take the last move back?</source>
        <translation>La dernière position qui le permettait suivait le coup&#xa0;%1. Annuler le dernier coup&#xa0;?</translation>
    </message>
    <message>
        <source>The full tour is complete.</source>
        <translation>Le parcours complet est achevé.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, move %3</source>
        <extracomment>A move as a screen reader speaks it: the square, &quot;knight&quot;, the move&apos;s number.</extracomment>
        <translation>%1, %2, coup&#xa0;%3</translation>
    </message>
    <message>
        <source>%1: no jump</source>
        <extracomment>A refused square as a screen reader speaks it: &quot;D7: no jump&quot;.</extracomment>
        <translation>%1 : pas de saut</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Mise en évidence&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Score list</source>
        <translation>Liste des scores</translation>
    </message>
    <message>
        <source>Rank %1: %2 moves in %3</source>
        <translation>Rang %1&#xa0;: %2 coups en %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>Stopped at move %1</source>
        <translation>Arrêtée au coup&#xa0;%1</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value</source>
        <extracomment>%1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1 : l&apos;option « %2 » demande une valeur</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name, %2 the option as typed.</extracomment>
        <translation>%1 : option inconnue « %2 »</translation>
    </message>
    <message>
        <source>%1: not a game file, ignored: &apos;%2&apos; (a game file&apos;s name ends in .knight)
</source>
        <extracomment>%1 is the command&apos;s name, %2 the ignored arguments.</extracomment>
        <translation>%1 : pas un fichier de partie, ignoré : « %2 » (le nom d&apos;un fichier de partie se termine par .knight)
</translation>
    </message>
    <message>
        <source>Open jumps: %1.</source>
        <extracomment>Said by the S key: the squares the knight can jump to, &quot;C5, D6, F6&quot;.</extracomment>
        <translation>Sauts possibles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No open jumps.</source>
        <extracomment>Said by the S key when the knight has no jump left (or is not on the board yet).</extracomment>
        <translation>Aucun saut possible.</translation>
    </message>
    <message>
        <source>Move %1, time %2</source>
        <extracomment>Said by the T key: the move&apos;s number and the game&apos;s time (&quot;Move 5, time 0:01:23.4&quot;).</extracomment>
        <translation>Coup %1, temps %2</translation>
    </message>
    <message>
        <source>Last moves: %1.</source>
        <extracomment>Said by the R key: the last moves, oldest first (&quot;Last moves: 3 B3, 4 D2, 5 C4.&quot;).</extracomment>
        <translation>Derniers coups&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One of the last moves: its number and its square (&quot;5 C4&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No moves yet.</source>
        <extracomment>Said by the R key before the first square is chosen.</extracomment>
        <translation>Pas encore de coup.</translation>
    </message>
    <message>
        <source>%1: edge of the board</source>
        <extracomment>Said by an arrow key that would leave the board: the square the cursor stays on.</extracomment>
        <translation>%1&#xa0;: bord de l’échiquier</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <extracomment>Spoken when Tab reaches a link of the help page (%1 the link&apos;s text).</extracomment>
        <translation>Lien&#xa0;: %1</translation>
    </message>
    <message>
        <source>Move %1: %2</source>
        <extracomment>Spoken on every step and seek of a replay: the move&apos;s number and its square (&quot;Move 2: B6&quot;).</extracomment>
        <translation>Coup %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: no display to show the game on: DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) must name a running desktop
</source>
        <extracomment>%1 is the command&apos;s name. DISPLAY and WAYLAND_DISPLAY are the variables&apos; names and stay.</extracomment>
        <translation>%1 : aucun écran où afficher le jeu : DISPLAY (X11) ou WAYLAND_DISPLAY (Wayland) doit désigner un bureau en marche
</translation>
    </message>
    <message>
        <source>%1 has a single way in, so a tour would have to end there; but from here a tour ends on a dark square.</source>
        <translation>%1 n&apos;a qu&apos;un seul accès, un parcours devrait donc s&apos;y terminer&#xa0;; mais d&apos;ici un parcours se termine sur une case foncée.</translation>
    </message>
    <message>
        <source>%1 has a single way in, so a tour would have to end there; but from here a tour ends on a light square.</source>
        <translation>%1 n&apos;a qu&apos;un seul accès, un parcours devrait donc s&apos;y terminer&#xa0;; mais d&apos;ici un parcours se termine sur une case claire.</translation>
    </message>
    <message>
        <source>Move %1 left %2 a single way in, on a square of the wrong colour to be last.</source>
        <translation>Le coup&#xa0;%1 n&apos;a laissé qu&apos;un seul accès à %2, une case de la mauvaise couleur pour être la dernière.</translation>
    </message>
    <message>
        <source>Do you want to try saving your score again?</source>
        <translation>Voulez-vous essayer à nouveau d&apos;enregistrer votre score&#xa0;?</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which already exists.
Do you want to replace it?</source>
        <translation>%1 est un lien vers %2, qui existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 %2, %3 moves, %4</source>
        <extracomment>A row of the score list as a screen reader speaks it: rank (&quot;1.&quot;), name, moves, time.</extracomment>
        <translation>%1 %2, %3 coups, %4</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <extracomment>Said by Backspace when there is no move to take back (on the first square).</extracomment>
        <translation>Aucun coup à reprendre.</translation>
    </message>
    <message>
        <source>The piece has no jump left.</source>
        <translation>La pièce n&apos;a plus aucun saut possible.</translation>
    </message>
    <message>
        <source>%1 is cut off from the piece.</source>
        <translation>%1 est coupée de la pièce.</translation>
    </message>
    <message>
        <source>%1 are cut off from the piece.</source>
        <translation>%1 sont coupées de la pièce.</translation>
    </message>
    <message>
        <source>%1 is cut off from the other unvisited squares; the piece can visit only one part.</source>
        <translation>%1 est coupée des autres cases non visitées&#xa0;; la pièce ne peut en visiter qu&apos;une partie.</translation>
    </message>
    <message>
        <source>%1 are cut off from the other unvisited squares; the piece can visit only one part.</source>
        <translation>%1 sont coupées des autres cases non visitées&#xa0;; la pièce ne peut en visiter qu&apos;une partie.</translation>
    </message>
    <message>
        <source>%1 light and %2 dark squares are left; the piece changes colour at every jump, so it cannot visit them all.</source>
        <translation>Il reste %1 cases claires et %2 cases foncées&#xa0;; la pièce change de couleur à chaque saut, elle ne peut donc pas toutes les visiter.</translation>
    </message>
    <message>
        <source>The piece never changes colour, so it can never reach the %1 squares of the other colour.</source>
        <extracomment>%1 is a number of squares.</extracomment>
        <translation>La pièce ne change jamais de couleur, elle ne peut donc jamais atteindre les %1 cases de l&apos;autre couleur.</translation>
    </message>
    <message>
        <source>This board has no tour for this piece from any first square.</source>
        <translation>Sur cet échiquier, cette pièce n&apos;a aucun parcours, quelle que soit la première case.</translation>
    </message>
    <message>
        <source>Move %1 left the piece no jump.</source>
        <translation>Le coup&#xa0;%1 n&apos;a laissé aucun saut à la pièce.</translation>
    </message>
    <message>
        <source>Move %1 cut %2 off from the piece.</source>
        <translation>Le coup&#xa0;%1 a coupé %2 de la pièce.</translation>
    </message>
    <message>
        <source>It is a closed tour: the piece could jump back to where it began.</source>
        <extracomment>The closed-tour line of a piece other than the knight.</extracomment>
        <translation>C&apos;est un parcours fermé&#xa0;: la pièce pourrait sauter de nouveau sur sa case de départ.</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Cavalier</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Chameau</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zèbre</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Girafe</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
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
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Piece:</source>
        <translation>&amp;Pièce&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Leaps:</source>
        <extracomment>The custom piece&apos;s leaps; the text field takes them as 1,2 or 3,0;2,2.</extracomment>
        <translation>&amp;Sauts&#xa0;:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Each leap a,b (0 &lt;= a &lt;= b &lt;= 4) jumps a squares one way and b the other.</source>
        <translation>Chaque saut a,b (0 &lt;= a &lt;= b &lt;= 4) franchit a cases dans un sens et b dans l&apos;autre.</translation>
    </message>
    <message>
        <source>Jumps of the piece</source>
        <translation>Sauts de la pièce</translation>
    </message>
    <message>
        <source>%1 jumps from a square</source>
        <extracomment>%1 is the number of squares the piece can jump to from the middle of a large board.</extracomment>
        <translation>%1 sauts depuis une case</translation>
    </message>
    <message>
        <source>%1 squares of the board are still empty.<byte value="xd"/>
It may take several hours, or even days, to test for a solution.<byte value="xd"/>
It is recommended that you use the &quot;Solve&quot; feature only with games that<byte value="xd"/>
have %2 or fewer empty squares.  Proceed?</source>
        <extracomment>%1 is the number of empty squares, %2 the largest number the Solve feature is meant for.</extracomment>
        <translation>%1 cases de l&apos;échiquier sont encore vides.<byte value="xd"/>
La recherche d&apos;une solution peut prendre plusieurs heures, voire plusieurs jours.<byte value="xd"/>
Il est recommandé de n&apos;utiliser la fonction «&#xa0;Résoudre&#xa0;» qu&apos;avec des parties<byte value="xd"/>
qui ont %2 cases vides ou moins.  Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The leaps are not valid.<byte value="xd"/>
Write them as a,b with 0 &lt;= a &lt;= b &lt;= 4, separated by semicolons,<byte value="xd"/>
such as 1,2 or 3,0;2,2.</source>
        <translation>Les sauts ne sont pas valides.<byte value="xd"/>
Écrivez-les sous la forme a,b avec 0 &lt;= a &lt;= b &lt;= 4, séparés par des points-virgules,<byte value="xd"/>
par exemple 1,2 ou 3,0;2,2.</translation>
    </message>
    <message>
        <source>%1: invalid board size &apos;%2&apos; (WIDTHxHEIGHT, each 3 to 16, such as 10x10)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. WIDTHxHEIGHT may be translated; 10x10 stays as it is written on the command line.</extracomment>
        <translation>%1 : taille d&apos;échiquier non valide « %2 » (LARGEURxHAUTEUR, chacune de 3 à 16, par exemple 10x10)</translation>
    </message>
    <message>
        <source>%1: invalid piece &apos;%2&apos; (Knight, Camel, Zebra, Giraffe, Star, or leaps a,b with 0 &lt;= a &lt;= b &lt;= 4 such as 1,2 or 3,0;2,2)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. The piece names and the leaps stay as they are written on the command line.</extracomment>
        <translation>%1 : pièce non valide « %2 » (Knight, Camel, Zebra, Giraffe, Star, ou sauts a,b avec 0 &lt;= a &lt;= b &lt;= 4 comme 1,2 ou 3,0;2,2)</translation>
    </message>
    <message>
        <source>piece</source>
        <extracomment>The square of a piece of the player&apos;s own leaps, for a screen reader.</extracomment>
        <translation>pièce</translation>
    </message>
    <message>
        <source>%1: invalid picture size &apos;%2&apos; (%3 to %4 pixels)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed; %3 and %4 the least and largest.</extracomment>
        <translation>%1 : taille d&apos;image non valide « %2 » (de %3 à %4 pixels)</translation>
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
                  dessine l&apos;échiquier, le trajet et les numéros des coups de la
                  partie enregistrée dans OUT.svg ou OUT.png (N pixels, de %2 à %3,
                  %4 par défaut) et quitte
</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>%1 is the command&apos;s name, %2 the file&apos;s name, %3 why it failed.</extracomment>
        <translation>%1 : %2 : %3</translation>
    </message>
    <message>
        <source>Print Moves with the &amp;Board&apos;s Picture</source>
        <translation>Im&amp;primer les coups avec l&apos;image de l&apos;échiquier</translation>
    </message>
    <message>
        <source>SVG Picture (*.svg)|*.svg|PNG Picture (*.png)|*.png|All Files (*.*)|*.*</source>
        <translation>Image SVG (*.svg)|*.svg|Image PNG (*.png)|*.png|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>The picture&apos;s size in pixels (%1 to %2):</source>
        <extracomment>%1 and %2 are the least and the largest size.</extracomment>
        <translation>Taille de l&apos;image en pixels (de %1 à %2) :</translation>
    </message>
    <message>
        <source>Your picture was not saved due to the following error:</source>
        <translation>Votre image n&apos;a pas été enregistrée en raison de l&apos;erreur suivante :</translation>
    </message>
    <message>
        <source>a picture&apos;s name ends in .svg or .png</source>
        <translation>le nom d&apos;une image se termine par .svg ou .png</translation>
    </message>
    <message>
        <source>Save &amp;Picture...</source>
        <translation>Enregistrer l&apos;ima&amp;ge...</translation>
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
        <translation>Utilisation : %1 [OPTION]... [GAME.knight]
Un casse-tête du parcours du cavalier. Une partie enregistrée nommée sur la ligne de
commande (un nom qui se termine par .knight) s&apos;ouvre au démarrage ; un nom relatif est
cherché à partir du dossier courant.

  -h, --help      afficher cette aide et quitter
  -v, --version   afficher la version et quitter
  --board WxH     jouer sur un échiquier de W cases de large et H cases de haut
                  (de 3 à 16 chacune)
  --piece NAME    jouer avec Knight (cavalier), Camel (chameau), Zebra (zèbre),
                  Giraffe (girafe), Star (étoile) ou une pièce faite de sauts comme
                  1,2 ou 3,0;2,2 (chaque saut a,b avec 0 &lt;= a &lt;= b &lt;= 4)
  --goal GOAL     any (remplir l&apos;échiquier), closed (finir à un saut de la première
                  case) ou magic (le parcours complet d&apos;un échiquier carré est vérifié
                  pour ses sommes magiques)
  --rules RULES   easy, medium, hard ou expert : moins d&apos;indices, pas d&apos;annulation,
                  pas de sauts mis en évidence
  --              fin des options : un nom qui suit est un fichier de partie même s&apos;il
                  commence par « - »

Les options que prend tout programme Qt (comme -platform NAME, -style NAME ou
-session ID) sont transmises à Qt.
</translation>
    </message>
    <message>
        <source>%1: invalid goal &apos;%2&apos; (any, closed or magic)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. any, closed and magic stay as they are written on the command line.</extracomment>
        <translation>%1 : objectif non valide « %2 » (any, closed ou magic)</translation>
    </message>
    <message>
        <source>%1: invalid rules &apos;%2&apos; (easy, medium, hard or expert)</source>
        <extracomment>%1 is the command&apos;s name, %2 the value as typed. The preset names stay as they are written on the command line.</extracomment>
        <translation>%1 : règles non valides « %2 » (easy, medium, hard ou expert)</translation>
    </message>
    <message>
        <source>%1: the magic goal needs a square board, not &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name, %2 the board size.</extracomment>
        <translation>%1 : l&apos;objectif magic demande un échiquier carré, pas « %2 »</translation>
    </message>
    <message>
        <source>Every square is visited, but the tour is not closed: the last square is not a jump away from the first, so the goal of a closed tour is missed.</source>
        <translation>Toutes les cases sont visitées, mais le parcours n&apos;est pas fermé&#xa0;: la dernière case n&apos;est pas à un saut de la première, l&apos;objectif d&apos;un parcours fermé est donc manqué.</translation>
    </message>
    <message>
        <source>It is a magic tour: every row, every column and both diagonals add up to %1.</source>
        <translation>C&apos;est un parcours magique&#xa0;: chaque rangée, chaque colonne et les deux diagonales font %1.</translation>
    </message>
    <message>
        <source>It is a semi-magic tour: every row and every column add up to %1; the diagonals add up to %2 and %3.</source>
        <extracomment>%1 the sum of every row and column, %2 and %3 the diagonals&apos; sums (from the top-left and the top-right corner).</extracomment>
        <translation>C&apos;est un parcours semi-magique&#xa0;: chaque rangée et chaque colonne font %1&#xa0;; les diagonales font %2 et %3.</translation>
    </message>
    <message>
        <source>It is not a semi-magic tour: the rows and columns would each add up to %1. Rows: %2. Columns: %3.</source>
        <extracomment>%1 the sum a magic tour has in every line; %2 the rows&apos; sums from the top, %3 the columns&apos; from the left, each list separated by commas.</extracomment>
        <translation>Ce n&apos;est pas un parcours semi-magique&#xa0;: les rangées et les colonnes devraient chacune faire %1. Rangées&#xa0;: %2. Colonnes&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Any tour</source>
        <translation>Parcours quelconque</translation>
    </message>
    <message>
        <source>Closed tour</source>
        <translation>Parcours fermé</translation>
    </message>
    <message>
        <source>Magic check</source>
        <translation>Vérification magique</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Custom rules</source>
        <translation>Règles personnalisées</translation>
    </message>
    <message>
        <source>Goal and Rules</source>
        <translation>Objectif et règles</translation>
    </message>
    <message>
        <source>&amp;Goal:</source>
        <translation>&amp;Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Règles&#xa0;:</translation>
    </message>
    <message>
        <source>Highlight the &amp;jumps</source>
        <translation>Mettre en évidence les sau&amp;ts</translation>
    </message>
    <message>
        <source>Allow &amp;undo</source>
        <translation>Autoriser l&apos;&amp;annulation</translation>
    </message>
    <message>
        <source>H&amp;ints:</source>
        <translation>&amp;Indices&#xa0;:</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>The number of hints a game allows: any number.</extracomment>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The number of hints a game allows: none.</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>The magic check needs a square board: a finished tour is checked for equal sums of the move numbers in every row and column (and both diagonals).</source>
        <translation>La vérification magique demande un échiquier carré&#xa0;: un parcours terminé est vérifié pour des sommes égales des numéros de coups dans chaque rangée et chaque colonne (et les deux diagonales).</translation>
    </message>
    <message>
        <source>The magic check needs a square board. Make the width and the height the same, or choose another goal.</source>
        <translation>La vérification magique demande un échiquier carré. Donnez la même valeur à la largeur et à la hauteur, ou choisissez un autre objectif.</translation>
    </message>
    <message>
        <source>The rules of this game allow no hints.</source>
        <translation>Les règles de cette partie n&apos;autorisent aucun indice.</translation>
    </message>
    <message>
        <source>This game&apos;s hints are used up.</source>
        <translation>Les indices de cette partie sont épuisés.</translation>
    </message>
    <message>
        <source>Hints left in this game: %1. Take one?</source>
        <extracomment>%1 is the number of hints the rules still allow in this game (1 to 9).</extracomment>
        <translation>Indices restants dans cette partie&#xa0;: %1. En prendre un&#xa0;?</translation>
    </message>
    <message>
        <source>There is no hint for the magic check: any full tour is checked when it is finished.</source>
        <translation>Il n&apos;y a pas d&apos;indice pour la vérification magique&#xa0;: tout parcours complet est vérifié quand il est terminé.</translation>
    </message>
    <message>
        <source>The rules of this game keep the tour status hidden.</source>
        <translation>Les règles de cette partie gardent l&apos;état du parcours caché.</translation>
    </message>
    <message>
        <source>No closed tour can be completed from here.</source>
        <translation>Aucun parcours fermé ne peut plus être achevé d&apos;ici.</translation>
    </message>
    <message>
        <source>A closed tour is still possible.</source>
        <translation>Un parcours fermé est encore possible.</translation>
    </message>
    <message>
        <source>No closed tour is possible any more (since move %1).</source>
        <translation>Plus aucun parcours fermé n&apos;est possible (depuis le coup&#xa0;%1).</translation>
    </message>
    <message>
        <source>The board has an odd number of squares, and the piece changes colour at every jump: a tour around it cannot close.</source>
        <translation>L&apos;échiquier a un nombre impair de cases, et la pièce change de couleur à chaque saut&#xa0;: un parcours ne peut pas s&apos;y fermer.</translation>
    </message>
    <message>
        <source>The first square&apos;s last free neighbour was used.</source>
        <translation>La dernière case libre voisine de la première case a été prise.</translation>
    </message>
    <message>
        <source>No way through the free squares ends a jump from the first square.</source>
        <translation>Aucun chemin par les cases libres ne finit à un saut de la première case.</translation>
    </message>
    <message>
        <source>Custom rules (%1, %2, %3)</source>
        <extracomment>Custom rules named in full, as the score lists tell them apart: %1 whether the jumps are highlighted, %2 whether undo is allowed, %3 the hints allowed.</extracomment>
        <translation>Règles personnalisées (%1, %2, %3)</translation>
    </message>
    <message>
        <source>jumps highlighted</source>
        <translation>sauts mis en évidence</translation>
    </message>
    <message>
        <source>jumps not highlighted</source>
        <translation>sauts non mis en évidence</translation>
    </message>
    <message>
        <source>undo allowed</source>
        <translation>annulation autorisée</translation>
    </message>
    <message>
        <source>no undo</source>
        <translation>sans annulation</translation>
    </message>
    <message>
        <source>any hints</source>
        <translation>indices illimités</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>sans indice</translation>
    </message>
    <message>
        <source>hints: %1</source>
        <extracomment>%1 the number of hints a game allows, 1 to 9.</extracomment>
        <translation>indices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show the Move &amp;Numbers as a Square...</source>
        <translation>Afficher les &amp;numéros des coups en carré...</translation>
    </message>
    <message>
        <source>Move Numbers</source>
        <translation>Numéros des coups</translation>
    </message>
    <message>
        <source>Move number on each square</source>
        <translation>Numéro du coup sur chaque case</translation>
    </message>
    <message>
        <source>&amp;Lists of:</source>
        <translation>&amp;Listes de&#xa0;:</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the score lists of every board, piece, goal and rules?</source>
        <translation>Voulez-vous vraiment effacer les listes de scores de tous les échiquiers, pièces, objectifs et règles&#xa0;?</translation>
    </message>
    <message>
        <source>High Scores: %1</source>
        <extracomment>The scores window&apos;s title for another board, piece, goal or rules: %1 the board, piece, goal and rules (&quot;6×6 Knight, Closed tour, Expert&quot;). The high list holds the games that filled more than half of that board.</extracomment>
        <translation>Liste haute&#xa0;: %1</translation>
    </message>
    <message>
        <source>Low Scores: %1</source>
        <extracomment>The same for the low list: the games that filled half of the board or less.</extracomment>
        <translation>Liste basse&#xa0;: %1</translation>
    </message>
    <message>
        <source>camel</source>
        <extracomment>The square of the named pieces other than the knight, for a screen reader (&quot;E3, camel&quot;).</extracomment>
        <translation>chameau</translation>
    </message>
    <message>
        <source>zebra</source>
        <extracomment>The square of a zebra, for a screen reader (&quot;E3, zebra&quot;).</extracomment>
        <translation>zèbre</translation>
    </message>
    <message>
        <source>giraffe</source>
        <extracomment>The square of a giraffe, for a screen reader (&quot;E3, giraffe&quot;).</extracomment>
        <translation>girafe</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>The square of the star (the piece of leaps 3,0 and 2,2), for a screen reader (&quot;E3, star&quot;).</extracomment>
        <translation>étoile</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Configuration:</source>
        <translation>&amp;Configuration&#xa0;:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Donnée</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>C&amp;lear Statistics</source>
        <translation>&amp;Effacer les statistiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Completed tours</source>
        <translation>Parcours complets</translation>
    </message>
    <message>
        <source>Games with help</source>
        <extracomment>Games in which a hint, the solver or autoplay had a hand.</extracomment>
        <translation>Parties avec aide</translation>
    </message>
    <message>
        <source>Games left unfinished</source>
        <translation>Parties abandonnées en cours</translation>
    </message>
    <message>
        <source>Best time</source>
        <extracomment>Of the completed tours without help.</extracomment>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>none yet</source>
        <extracomment>A time that no completed tour gives yet.</extracomment>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>Longest game</source>
        <extracomment>The squares filled of the game that filled most.</extracomment>
        <translation>Partie la plus longue</translation>
    </message>
    <message>
        <source>Time of the longest game</source>
        <translation>Temps de la partie la plus longue</translation>
    </message>
    <message>
        <source>Squares filled: %1 to %2</source>
        <extracomment>A bar of the histogram: games that filled from %1 to %2 squares.</extracomment>
        <translation>Cases remplies&#xa0;: %1 à %2</translation>
    </message>
    <message>
        <source>Squares filled: %1</source>
        <extracomment>A bar of the histogram: games that filled %1 squares.</extracomment>
        <translation>Cases remplies&#xa0;: %1</translation>
    </message>
    <message>
        <source>Games ended on %1</source>
        <extracomment>%1 a square&apos;s name.</extracomment>
        <translation>Parties finies sur %1</translation>
    </message>
    <message>
        <source>Tours lost on %1</source>
        <extracomment>%1 a square&apos;s name.</extracomment>
        <translation>Parcours perdus sur %1</translation>
    </message>
    <message>
        <source>Tours lost where the analysis ran out of time</source>
        <translation>Parcours perdus à un endroit non trouvé à temps</translation>
    </message>
    <message>
        <source>Game %1: squares filled</source>
        <extracomment>%1 the game&apos;s number, oldest first.</extracomment>
        <translation>Partie %1&#xa0;: cases remplies</translation>
    </message>
    <message>
        <source>Games by squares filled</source>
        <translation>Parties par cases remplies</translation>
    </message>
    <message>
        <source>Where games ended</source>
        <translation>Où les parties ont fini</translation>
    </message>
    <message>
        <source>Where the tour was lost</source>
        <translation>Où le parcours a été perdu</translation>
    </message>
    <message>
        <source>Squares filled, game by game</source>
        <translation>Cases remplies, partie après partie</translation>
    </message>
    <message>
        <source>A plot; the table holds the same figures.</source>
        <translation>Un graphique&#xa0;; le tableau donne les mêmes chiffres.</translation>
    </message>
    <message>
        <source>No games of this configuration yet.</source>
        <translation>Aucune partie dans cette configuration pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Clear Statistics?</source>
        <translation>Effacer les statistiques&#xa0;?</translation>
    </message>
    <message>
        <source>The statistics file is damaged:</source>
        <extracomment>The damaged statistics file&apos;s name follows on the next line.</extracomment>
        <translation>Le fichier de statistiques est endommagé&#xa0;:</translation>
    </message>
    <message>
        <source>It was kept as:</source>
        <extracomment>The name the damaged statistics file was given follows on the next line.</extracomment>
        <translation>Il a été gardé sous le nom&#xa0;:</translation>
    </message>
    <message>
        <source>New statistics are started.</source>
        <translation>De nouvelles statistiques commencent.</translation>
    </message>
    <message>
        <source>The statistics could not be read from &quot;%1&quot; due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>Les statistiques n&apos;ont pas pu être lues dans «&#xa0;%1&#xa0;» à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>The game was not recorded in the statistics &quot;%1&quot; due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>La partie n&apos;a pas été enregistrée dans les statistiques «&#xa0;%1&#xa0;» à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>The statistics &quot;%1&quot; were not cleared due to the following error:</source>
        <extracomment>%1 the statistics file; the error follows on the next line.</extracomment>
        <translation>Les statistiques «&#xa0;%1&#xa0;» n&apos;ont pas été effacées à cause de l&apos;erreur suivante&#xa0;:</translation>
    </message>
    <message>
        <source>Clear the statistics of %1?</source>
        <extracomment>%1 the configuration&apos;s name; the other configurations keep theirs.</extracomment>
        <translation>Effacer les statistiques de %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 submenu</source>
        <extracomment>A menu item that opens a further menu, as a screen reader says it (%1 the item&apos;s caption)</extracomment>
        <translation>sous-menu %1</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
</context>
<context>
    <name>frmGame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>So&amp;lve...</source>
        <translation>Résou&amp;dre...</translation>
    </message>
    <message>
        <source>&amp;Autoplay</source>
        <translation>&amp;Jeu automatique</translation>
    </message>
    <message>
        <source>O&amp;pen Replay...</source>
        <translation>O&amp;uvrir une rediffusion...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Replay...</source>
        <translation>Enre&amp;gistrer la rediffusion...</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+F4</source>
        <translation>&amp;Quitter	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Command History...</source>
        <translation>&amp;Historique des commandes...</translation>
    </message>
    <message>
        <source>Chess&amp;board</source>
        <translation>É&amp;chiquier</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Instant Replay...</source>
        <translation>&amp;Rediffusion immédiate...</translation>
    </message>
    <message>
        <source>&amp;Move History...</source>
        <translation>Historique des &amp;coups...</translation>
    </message>
    <message>
        <source>Show &amp;Score</source>
        <translation>Afficher le &amp;score</translation>
    </message>
    <message>
        <source>Show &amp;Time</source>
        <translation>Afficher le &amp;temps</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Meilleurs scores (33&#xa0;cases et p&amp;lus)...</translation>
    </message>
    <message>
        <source>&amp;Low Scores...</source>
        <translation>Meilleurs scores (&amp;moins de 33&#xa0;cases)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About Calvetra...</source>
        <translation>À &amp;propos de Calvetra...</translation>
    </message>
    <message>
        <source>&amp;Keyboard and Screen Reader</source>
        <translation>C&amp;lavier et lecteur d’écran</translation>
    </message>
    <message>
        <source>Var&amp;iant...</source>
        <translation>&amp;Variante...</translation>
    </message>
    <message>
        <source>Expor&amp;t Picture...</source>
        <translation>E&amp;xporter l&apos;image...</translation>
    </message>
    <message>
        <source>&amp;Path</source>
        <translation>Tra&amp;jet</translation>
    </message>
    <message>
        <source>Move &amp;Numbers</source>
        <translation>&amp;Numéros des coups</translation>
    </message>
    <message>
        <source>Statisti&amp;cs...</source>
        <translation>St&amp;atistiques...</translation>
    </message>
</context>
</TS>
