<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>empty</source>
        <extracomment>A play pile with no card.</extracomment>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2 turned up</source>
        <extracomment>%1 the row&apos;s number, %2 the card (&quot;6 of diamonds&quot;) the listener turned up there.</extracomment>
        <translation>Rangée %1&#xa0;: vous retournez %2</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <extracomment>%1 the row&apos;s number, %2 its top card, which the listener chose to play.</extracomment>
        <translation>Rangée %1 sélectionnée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Row %1 no longer selected</source>
        <extracomment>%1 the row&apos;s number.</extracomment>
        <translation>Rangée %1 désélectionnée</translation>
    </message>
    <message>
        <source>%1 from row %2 moves to empty row %3</source>
        <extracomment>%1 the card (&quot;7 of hearts&quot;), %2 and %3 the rows&apos; numbers.</extracomment>
        <translation>%1, de la rangée %2, passe dans la rangée vide %3</translation>
    </message>
    <message>
        <source>%1 from row %2 joins row %3</source>
        <extracomment>%1 the card (&quot;7 of hearts&quot;), %2 and %3 the rows&apos; numbers; it lies on the cards of its rank there.</extracomment>
        <translation>%1, de la rangée %2, rejoint la rangée %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cards from row %1 move to empty row %2</source>
        <extracomment>%n the cards, 2 or more; %1 and %2 the rows&apos; numbers.</extracomment>
        <translation>
            <numerusform>%n carte de la rangée %1 passe dans la rangée vide %2</numerusform>
            <numerusform>%n cartes de la rangée %1 passent dans la rangée vide %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards from row %1 join row %2</source>
        <extracomment>%n the cards, 2 or more; %1 and %2 the rows&apos; numbers; they lie on the cards of their rank there.</extracomment>
        <translation>
            <numerusform>%n carte de la rangée %1 rejoint la rangée %2</numerusform>
            <numerusform>%n cartes de la rangée %1 rejoignent la rangée %2</numerusform>
        </translation>
    </message>
    <message>
        <source>You play %1 on the left pile</source>
        <extracomment>%1 the card (&quot;7 of clubs&quot;) the listener played.</extracomment>
        <translation>Vous jouez %1 sur la pile de gauche</translation>
    </message>
    <message>
        <source>%1 plays %2 on the left pile</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %2 the card he played.</extracomment>
        <translation>%1 joue %2 sur la pile de gauche</translation>
    </message>
    <message>
        <source>You play %1 on the right pile</source>
        <extracomment>%1 the card (&quot;7 of clubs&quot;) the listener played.</extracomment>
        <translation>Vous jouez %1 sur la pile de droite</translation>
    </message>
    <message>
        <source>%1 plays %2 on the right pile</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %2 the card he played.</extracomment>
        <translation>%1 joue %2 sur la pile de droite</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The game was paused.</extracomment>
        <translation>Partie en pause</translation>
    </message>
    <message>
        <source>Play goes on</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>La partie reprend</translation>
    </message>
    <message>
        <source>%1 asks for a spit</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;).</extracomment>
        <translation>%1 demande un spit</translation>
    </message>
    <message>
        <source>Spit in %1</source>
        <extracomment>The count down to a spit begins, %1 3, 2 or 1: then both players turn up a card from their draw piles onto the play piles at once.</extracomment>
        <translation>Spit dans %1</translation>
    </message>
    <message>
        <source>%1 on the left pile</source>
        <extracomment>A card a spit turned up (%1, &quot;5 of diamonds&quot;), and the play pile it went to.</extracomment>
        <translation>%1 sur la pile de gauche</translation>
    </message>
    <message>
        <source>%1 on the right pile</source>
        <extracomment>A card a spit turned up (%1, &quot;5 of diamonds&quot;), and the play pile it went to.</extracomment>
        <translation>%1 sur la pile de droite</translation>
    </message>
    <message>
        <source>Spit: %1</source>
        <extracomment>The cards a spit turned up (%1, &quot;5 of diamonds on the right pile, queen of hearts on the left pile&quot;): both players turn up a card from their draw piles onto the play piles at once.</extracomment>
        <translation>Spit&#xa0;: %1</translation>
    </message>
    <message>
        <source>You win round %1</source>
        <extracomment>%1 the round the listener won.</extracomment>
        <translation>Vous gagnez la manche %1</translation>
    </message>
    <message>
        <source>%1 wins round %2</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %2 the round he won.</extracomment>
        <translation>%1 gagne la manche %2</translation>
    </message>
    <message>
        <source>You win round %1. Pick a play pile, fewer cards are better: left, %2; right, %3</source>
        <extracomment>%1 the round the listener won; he takes one of the play piles into his draw pile. %2 the left pile&apos;s cards (&quot;1 card&quot;, &quot;empty&quot;), %3 the right one&apos;s.</extracomment>
        <translation>Vous gagnez la manche %1. Choisissez une pile de jeu, la plus petite de préférence&#xa0;: gauche, %2&#xa0;; droite, %3</translation>
    </message>
    <message>
        <source>%1 wins round %2 and picks a play pile: left, %3; right, %4</source>
        <extracomment>%1 the player (&quot;Player 2&quot;), %2 the round he won; he takes one of the play piles into his draw pile. %3 the left pile&apos;s cards (&quot;1 card&quot;, &quot;empty&quot;), %4 the right one&apos;s.</extracomment>
        <translation>%1 gagne la manche %2 et choisit une pile de jeu&#xa0;: gauche, %3&#xa0;; droite, %4</translation>
    </message>
    <message>
        <source>You take the empty left pile</source>
        <extracomment>The round&apos;s winner takes a play pile with no card.</extracomment>
        <translation>Vous prenez la pile de gauche, vide</translation>
    </message>
    <message>
        <source>%1 takes the empty left pile</source>
        <extracomment>%1 the round&apos;s winner (&quot;Player 1&quot;), who takes a play pile with no card.</extracomment>
        <translation>%1 prend la pile de gauche, vide</translation>
    </message>
    <message>
        <source>You take the empty right pile</source>
        <extracomment>The round&apos;s winner takes a play pile with no card.</extracomment>
        <translation>Vous prenez la pile de droite, vide</translation>
    </message>
    <message>
        <source>%1 takes the empty right pile</source>
        <extracomment>%1 the round&apos;s winner (&quot;Player 1&quot;), who takes a play pile with no card.</extracomment>
        <translation>%1 prend la pile de droite, vide</translation>
    </message>
    <message numerus="yes">
        <source>You take the left pile, %n card(s)</source>
        <extracomment>The round&apos;s winner takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>Vous prenez la pile de gauche, %n carte</numerusform>
            <numerusform>Vous prenez la pile de gauche, %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes the left pile, %n card(s)</source>
        <extracomment>%1 the round&apos;s winner (&quot;Computer&quot;), who takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>%1 prend la pile de gauche, %n carte</numerusform>
            <numerusform>%1 prend la pile de gauche, %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You take the right pile, %n card(s)</source>
        <extracomment>The round&apos;s winner takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>Vous prenez la pile de droite, %n carte</numerusform>
            <numerusform>Vous prenez la pile de droite, %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes the right pile, %n card(s)</source>
        <extracomment>%1 the round&apos;s winner (&quot;Computer&quot;), who takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>%1 prend la pile de droite, %n carte</numerusform>
            <numerusform>%1 prend la pile de droite, %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>New game dealt. Ask for a spit to start</source>
        <extracomment>The cards of a new game were dealt; a spit, both players turning up a card from their draw piles onto the play piles at once, starts its first round.</extracomment>
        <translation>Nouvelle partie distribuée. Demandez un spit pour commencer</translation>
    </message>
    <message>
        <source>Round %1 dealt. Ask for a spit to start it</source>
        <extracomment>%1 the round, dealt; a spit, both players turning up a card from their draw piles onto the play piles at once, starts it.</extracomment>
        <translation>Manche %1 distribuée. Demandez un spit pour la lancer</translation>
    </message>
    <message numerus="yes">
        <source>You win the game after %n round(s)</source>
        <extracomment>%n the rounds the game took.</extracomment>
        <translation>
            <numerusform>Vous gagnez la partie en %n manche</numerusform>
            <numerusform>Vous gagnez la partie en %n manches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the game after %n round(s)</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %n the rounds the game took.</extracomment>
        <translation>
            <numerusform>%1 gagne la partie en %n manche</numerusform>
            <numerusform>%1 gagne la partie en %n manches</numerusform>
        </translation>
    </message>
    <message>
        <source>A draw: both draw piles ran out</source>
        <extracomment>The game ends without a winner: neither player has a card left to turn up for a spit.</extracomment>
        <translation>Match nul&#xa0;: les deux pioches sont vides</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two announcements of one moment, one after the other: &quot;You play 7 of hearts on the right pile. You win round 2&quot;.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>BackGrid</name>
    <message>
        <source>Back %1</source>
        <extracomment>A card back of the deck dialog, 1 to 12, as a screen reader names it.</extracomment>
        <translation>Dos %1</translation>
    </message>
    <message>
        <source>Card backs</source>
        <extracomment>The deck dialog&apos;s grid of the twelve card backs, as a screen reader names it.</extracomment>
        <translation>Dos des cartes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tavik Spit, a game of Spit for two players at one computer or across
two machines. Started without options it opens the card table.</source>
        <extracomment>The start of --help&apos;s text; Spit is the card game&apos;s name. Lines fit a terminal&apos;s 80 columns</extracomment>
        <translation>Tavik Spit, un jeu de Spit pour deux joueurs sur un même ordinateur ou sur
deux machines. Lancé sans option, il ouvre la table de jeu.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <extracomment>--help&apos;s line for -h, --help</extracomment>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Hosts and announces network games on &lt;address&gt; only (a numeric address of this machine, such as 127.0.0.1), not on all its networks.</source>
        <extracomment>--help&apos;s line of --listen; &lt;address&gt; is the value&apos;s name, as --help shows it after the option</extracomment>
        <translation>N&apos;héberge et n&apos;annonce les parties en réseau que sur &lt;adresse&gt; (une adresse numérique de cette machine, comme 127.0.0.1), et non sur tous ses réseaux.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>The value&apos;s name of --listen, shown in --help as &quot;--listen &lt;address&gt;&quot;</extracomment>
        <translation>adresse</translation>
    </message>
    <message>
        <source>Speaks &lt;code&gt; (such as de, fr or es) rather than the desktop&apos;s language; English where there is no translation.</source>
        <extracomment>--help&apos;s line of --language; &lt;code&gt; is the value&apos;s name, as --help shows it after the option</extracomment>
        <translation>Parle la langue &lt;code&gt; (comme de, fr ou es) plutôt que celle du bureau&#xa0;; l&apos;anglais là où il n&apos;y a pas de traduction.</translation>
    </message>
    <message>
        <source>code</source>
        <extracomment>The value&apos;s name of --language, a language&apos;s code such as de; shown in --help as &quot;--language &lt;code&gt;&quot;</extracomment>
        <translation>code</translation>
    </message>
    <message>
        <source>tavik-spit: %1
Try &apos;tavik-spit --help&apos; for more information.
</source>
        <extracomment>%1: what is wrong with the command line, in Qt&apos;s words. tavik-spit is the command&apos;s name</extracomment>
        <translation>tavik-spit&#xa0;: %1
Saisissez «&#xa0;tavik-spit --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>tavik-spit: &apos;%1&apos; is not a numeric address for --listen
Try &apos;tavik-spit --help&apos; for more information.
</source>
        <extracomment>%1: the address given to --listen. tavik-spit is the command&apos;s name</extracomment>
        <translation>tavik-spit&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une adresse numérique pour --listen
Saisissez «&#xa0;tavik-spit --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item: stops the running game; Un&amp;pause stands in its place while it is stopped</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <extracomment>Game menu item</extracomment>
        <translation>&amp;Enregistrer la partie...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <extracomment>Game menu item: carries on with a saved game</extracomment>
        <translation>&amp;Charger une partie...</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: the ten best wins against the computer</extracomment>
        <translation>Pal&amp;marès...</translation>
    </message>
    <message>
        <source>&amp;Deck...</source>
        <extracomment>Game menu item: chooses the picture on the backs of the cards</extracomment>
        <translation>&amp;Dos des cartes...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <extracomment>Game menu item</extracomment>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Game menu item: chooses the keys each player plays with</extracomment>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: ends the program</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu item with a check mark: shows the status bar below the table</extracomment>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Zoom Cards to Window</source>
        <extracomment>View menu item with a check mark: the cards grow and shrink with the window</extracomment>
        <translation>&amp;Adapter les cartes à la fenêtre</translation>
    </message>
    <message>
        <source>Spea&amp;k the Game</source>
        <extracomment>View menu item with a check mark: the desktop&apos;s speech says aloud what happens in the game</extracomment>
        <translation>&amp;Lire la partie à voix haute</translation>
    </message>
    <message>
        <source>&amp;Repeat Last Announcement</source>
        <extracomment>View menu item: says again what the game last said aloud</extracomment>
        <translation>&amp;Répéter la dernière annonce</translation>
    </message>
    <message>
        <source>Say the &amp;Table</source>
        <extracomment>View menu item: says aloud the cards that lie face up on the table</extracomment>
        <translation>Annoncer la &amp;table</translation>
    </message>
    <message>
        <source>Say the &amp;Cards Left</source>
        <extracomment>View menu item: says aloud how many cards each player has left</extracomment>
        <translation>Annoncer les &amp;cartes restantes</translation>
    </message>
    <message>
        <source>&amp;Host Game...</source>
        <extracomment>Network menu item: offers a game to a player on the same network</extracomment>
        <translation>&amp;Héberger une partie...</translation>
    </message>
    <message>
        <source>&amp;Join Game...</source>
        <extracomment>Network menu item: joins a game hosted on the same network</extracomment>
        <translation>&amp;Rejoindre une partie...</translation>
    </message>
    <message>
        <source>Host on the &amp;Internet...</source>
        <extracomment>Network menu item: offers a game to a friend across the internet, under a code to tell him</extracomment>
        <translation>Héberger sur &amp;Internet...</translation>
    </message>
    <message>
        <source>Join with a &amp;Code...</source>
        <extracomment>Network menu item: joins a friend&apos;s game across the internet by the code his window shows</extracomment>
        <translation>Rejoindre avec un &amp;code...</translation>
    </message>
    <message>
        <source>&amp;Leave Network Game</source>
        <extracomment>Network menu item: ends the game with the other machine</extracomment>
        <translation>&amp;Quitter la partie en réseau</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <extracomment>Help menu item: opens the help&apos;s pages</extracomment>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>Help menu item: the program&apos;s version and who made it</extracomment>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Ne&amp;w Game...</source>
        <extracomment>Game menu item: asks who plays (against the computer, two players at this computer or across the network), then starts that game</extracomment>
        <translation>Nouvelle partie a&amp;vec...</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>It&apos;s a draw.</source>
        <extracomment>The message box when a game ends with neither player left with cards</extracomment>
        <translation>Match nul.</translation>
    </message>
    <message>
        <source>Losers</source>
        <extracomment>The title of that message box: both players lost</extracomment>
        <translation>Perdants</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <extracomment>The title of the message box that names the game&apos;s winner</extracomment>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>The game you are about to load has different computer player settings.
Do you want to change them to comply with the save game?

Click &apos;Yes&apos; to change settings and load game.
Click &apos;No&apos; to load the game and keep current control settings.
Click &apos;Cancel&apos; to return to load game screen.</source>
        <extracomment>A question when a saved game is loaded whose players are controlled otherwise (mouse, keyboard, computer) than the current settings say; the three buttons are Yes, No, Cancel</extracomment>
        <translation>La partie que vous allez charger a d&apos;autres réglages pour le joueur ordinateur.
Voulez-vous les adapter à la partie enregistrée&#xa0;?

Cliquez sur «&#xa0;Oui&#xa0;» pour changer les réglages et charger la partie.
Cliquez sur «&#xa0;Non&#xa0;» pour charger la partie en gardant les réglages actuels.
Cliquez sur «&#xa0;Annuler&#xa0;» pour revenir au chargement.</translation>
    </message>
    <message>
        <source>Change control settings?</source>
        <extracomment>The title of that question</extracomment>
        <translation>Changer les réglages&#xa0;?</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where a player sits at the table: Player 1 at the bottom</extracomment>
        <translation>en bas</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Where a player sits at the table: Player 2 at the top</extracomment>
        <translation>en haut</translation>
    </message>
    <message numerus="yes">
        <source>Player %1 (%2) is the winner after %n rounds!</source>
        <extracomment>The message box at the end of a game: %1 the player&apos;s number, %2 his side (Bottom or Top). English says &quot;rounds&quot; whatever the count</extracomment>
        <translation>
            <numerusform>Le joueur %1 (%2) gagne après %n manche&#xa0;!</numerusform>
            <numerusform>Le joueur %1 (%2) gagne après %n manches&#xa0;!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>Idea (to design computer program):</source>
        <translation>Idée (pour en faire un programme)&#xa0;:</translation>
    </message>
    <message>
        <source>Grandpa Tavik</source>
        <translation>Grand-père Tavik</translation>
    </message>
    <message>
        <source>Cool picture of me:</source>
        <extracomment>&quot;Me&quot; is the old card player of the portrait beside the credits, who talks when clicked.</extracomment>
        <translation>Mon super portrait&#xa0;:</translation>
    </message>
    <message>
        <source>Cousin Ilse&apos;s sketchbook</source>
        <translation>Carnet de croquis de cousine Ilse</translation>
    </message>
    <message>
        <source>Motivation:</source>
        <translation>Motivation&#xa0;:</translation>
    </message>
    <message>
        <source>Rainy Sunday afternoons</source>
        <translation>Les dimanches après-midi pluvieux</translation>
    </message>
    <message>
        <source>Thanks for the computer &amp; compiler:</source>
        <extracomment>&quot;&amp;&quot; is a plain &quot;and&quot; here, no shortcut letter.</extracomment>
        <translation>Ordinateur et compilateur offerts par&#xa0;:</translation>
    </message>
    <message>
        <source>Aunt Mirela &amp; Uncle Bo</source>
        <extracomment>&quot;&amp;&quot; is a plain &quot;and&quot; here, no shortcut letter.</extracomment>
        <translation>Tante Mirela et oncle Bo</translation>
    </message>
    <message>
        <source>All the boring stuff:</source>
        <translation>Tout le côté ennuyeux&#xa0;:</translation>
    </message>
    <message>
        <source>Tavik Software</source>
        <extracomment>The maker&apos;s name, as in the copyright line.</extracomment>
        <translation>Tavik Software</translation>
    </message>
    <message>
        <source>About Tavik Spit</source>
        <extracomment>The about box&apos;s title; Tavik Spit is the program&apos;s name.</extracomment>
        <translation>À propos de Tavik Spit</translation>
    </message>
    <message>
        <source>Portrait frame</source>
        <translation>Cadre du portrait</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>A drawing of an old card player in a bowler hat</source>
        <translation>Le dessin d&apos;un vieux joueur de cartes coiffé d&apos;un chapeau melon</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>A heading 235 px wide, over the version number.</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Legal Copyright</source>
        <extracomment>A heading 235 px wide, over the copyright line.</extracomment>
        <translation>Droits d&apos;auteur</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tavik Software</source>
        <extracomment>One line 219 px wide; Tavik Software is the maker&apos;s name.</extracomment>
        <translation>Copyright © 2026 Tavik Software</translation>
    </message>
    <message>
        <source>Credits</source>
        <extracomment>A heading 235 px wide, over the credits.</extracomment>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrmHallOfFame</name>
    <message>
        <source>Name</source>
        <extracomment>A column header 161 px wide, over the winners&apos; names.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A column header 57 px wide, over the speed of the computer player each winner beat.</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Rounds</source>
        <extracomment>A column header 57 px wide, over the rounds each won game took.</extracomment>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>A place of the hall of fame, 1 to 10, as a screen reader names it.</extracomment>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <extracomment>A screen reader&apos;s words for an empty place of the hall of fame, 1 to 10.</extracomment>
        <translation>Place %1&#xa0;: vide</translation>
    </message>
    <message numerus="yes">
        <source>Place %1: %2, speed %3, %n round(s)</source>
        <extracomment>A screen reader&apos;s words for a place of the hall of fame: %1 the place (1 to 10), %2 the winner&apos;s name, %3 the speed of the computer player he beat, %n the rounds the game took.</extracomment>
        <translation>
            <numerusform>Place %1&#xa0;: %2, vitesse %3, %n manche</numerusform>
            <numerusform>Place %1&#xa0;: %2, vitesse %3, %n manches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmKeys</name>
    <message>
        <source>Left</source>
        <extracomment>A row label 73 px wide: the key that moves a player&apos;s keyboard cursor left.</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A row label 73 px wide: the key that moves a player&apos;s keyboard cursor right.</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>A row label 73 px wide: the key that moves a player&apos;s keyboard cursor up.</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>A row label 73 px wide: the key that moves a player&apos;s keyboard cursor down.</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A row label 73 px wide: the key that acts on the pile under a player&apos;s cursor, as a click does.</extracomment>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Draw Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s draw pile, his face-down pile, which turns a card onto a play pile at each spit.</extracomment>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Row 1 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s first row, the leftmost of his five piles of face-down cards under a face-up one.</extracomment>
        <translation>Rangée 1</translation>
    </message>
    <message>
        <source>Row 2 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s second row.</extracomment>
        <translation>Rangée 2</translation>
    </message>
    <message>
        <source>Row 3 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s third row.</extracomment>
        <translation>Rangée 3</translation>
    </message>
    <message>
        <source>Row 4 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s fourth row.</extracomment>
        <translation>Rangée 4</translation>
    </message>
    <message>
        <source>Row 5 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s fifth row.</extracomment>
        <translation>Rangée 5</translation>
    </message>
    <message>
        <source>Play Pile 1</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to play pile 1, the face-up pile in the middle that Player 1&apos;s spits feed and both players play onto.</extracomment>
        <translation>Pile de jeu 1</translation>
    </message>
    <message>
        <source>Play Pile 2</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to play pile 2, fed by Player 2&apos;s spits.</extracomment>
        <translation>Pile de jeu 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A column header 121 px wide over the key lists of the player at the bottom of the table.</extracomment>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A column header 121 px wide over the key lists of the player at the top of the table.</extracomment>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What a key list is for, as a screen reader reads its keys: %1 the player (&quot;Player 1&quot;), %2 the action (&quot;Left&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what a key list is for, and its key</comment>
        <extracomment>A key as a screen reader reads it in a key list: %1 what the list is for (&quot;Player 1 Left&quot;), %2 the key (&quot;Numpad 4&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player and an action</comment>
        <extracomment>A key list as a screen reader names it: %1 the player (&quot;Player 1&quot;), %2 the action (&quot;Left&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FrmOptions</name>
    <message>
        <source>Player %1</source>
        <extracomment>A heading 65 px wide over a player&apos;s pictures; Player 1 plays from the bottom of the table, Player 2 from the top.</extracomment>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>FrmWhoPlays</name>
    <message>
        <source>The computer moves every %1 seconds.</source>
        <extracomment>Under the speed choices of the Who plays? dialog: %1 the seconds between two of the computer player&apos;s moves, &quot;6&quot; or &quot;3.5&quot;.</extracomment>
        <translation>L&apos;ordinateur joue toutes les %1 secondes.</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <extracomment>The computer player&apos;s speeds in the Who plays? dialog, slowest first, each a choice 62 px wide: a move every 6 seconds</extracomment>
        <translation>&amp;Lent</translation>
    </message>
    <message>
        <source>St&amp;eady</source>
        <extracomment>a move every 3.5 seconds</extracomment>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <extracomment>a move every 2 seconds</extracomment>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <extracomment>a move every half second</extracomment>
        <translation>E&amp;xpert</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>Mr Anonymous!</source>
        <extracomment>The name the hall of fame gives a winner who gives none.</extracomment>
        <translation>Mr Anonymous!</translation>
    </message>
</context>
<context>
    <name>InternetMessages</name>
    <message>
        <source>Internet Game</source>
        <extracomment>Title of the message boxes about a game across the internet</extracomment>
        <translation>Partie sur Internet</translation>
    </message>
    <message>
        <source>Asking the server at %1 for a code...</source>
        <extracomment>Status bar and title while the host waits for the code to tell his friend: %1 the server&apos;s name</extracomment>
        <translation>Demande d&apos;un code au serveur %1...</translation>
    </message>
    <message>
        <source>Waiting for a friend to join: code %1</source>
        <extracomment>Status bar and title while the host waits: %1 the code his friend types to join, such as 7-48213</extracomment>
        <translation>En attente de votre ami&#xa0;: code %1</translation>
    </message>
    <message>
        <source>Someone tried a wrong code: the code is now %1</source>
        <extracomment>Status bar and title while the host waits: %1 the new code his friend types to join</extracomment>
        <translation>Quelqu&apos;un a essayé un code erroné&#xa0;: le code est maintenant %1</translation>
    </message>
    <message>
        <source>Joining your friend&apos;s game...</source>
        <extracomment>Status bar of the friend who joins by a code, until the host&apos;s game takes him</extracomment>
        <translation>Connexion à la partie de votre ami...</translation>
    </message>
    <message>
        <source>Connected directly</source>
        <extracomment>Status bar for a moment once a game across the internet has its line: the two machines reach each other without a server between them</extracomment>
        <translation>Liaison directe</translation>
    </message>
    <message>
        <source>Connected through the relay</source>
        <extracomment>Status bar for a moment once a game across the internet has its line: the relay server passes on what the two machines send each other</extracomment>
        <translation>Liaison par le relais</translation>
    </message>
    <message>
        <source>Playing with %1, connected directly</source>
        <extracomment>In the window&apos;s title: %1 the other player&apos;s name; the two machines reach each other without a server between them</extracomment>
        <translation>Partie avec %1, liaison directe</translation>
    </message>
    <message>
        <source>Playing with %1, connected through the relay</source>
        <extracomment>In the window&apos;s title: %1 the other player&apos;s name; the relay server passes on what the two machines send each other</extracomment>
        <translation>Partie avec %1, liaison par le relais</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code.
A code is a number, a dash and five digits, such as 7-48213: type it as your friend&apos;s window shows it.</source>
        <extracomment>%1: what the player typed as his friend&apos;s code</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un code.
Un code est un nombre, un tiret et cinq chiffres, comme 7-48213&#xa0;: tapez-le tel que l&apos;affiche la fenêtre de votre ami.</translation>
    </message>
    <message>
        <source>No game waits under code %1.
The code may be mistyped, or no longer valid: ask your friend for the code their window shows now.</source>
        <extracomment>%1: the code the player typed</extracomment>
        <translation>Aucune partie n&apos;attend sous le code %1.
Le code est peut-être mal tapé, ou n&apos;est plus valable&#xa0;: demandez à votre ami le code que sa fenêtre affiche maintenant.</translation>
    </message>
    <message>
        <source>Code %1 does not match your friend&apos;s game.
The code is used up: your friend&apos;s window now shows a new one. Join again with that.</source>
        <extracomment>%1: the code the player typed</extracomment>
        <translation>Le code %1 ne correspond pas à la partie de votre ami.
Ce code a déjà servi&#xa0;: la fenêtre de votre ami en affiche maintenant un nouveau. Rejoignez la partie avec celui-ci.</translation>
    </message>
    <message>
        <source>Your friend&apos;s game did not answer: it may have been closed, or have stopped hosting.
Ask your friend to host again, and join with the new code.</source>
        <translation>La partie de votre ami n&apos;a pas répondu&#xa0;: elle a peut-être été fermée, ou n&apos;est plus hébergée.
Demandez à votre ami de l&apos;héberger de nouveau, et rejoignez-la avec le nouveau code.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer (%2).
Check the connection to the internet, or the server named in the settings.</source>
        <extracomment>%1: the server&apos;s name; %2: why, such as &quot;no answer&quot; or the system&apos;s reason</extracomment>
        <translation>Le serveur %1 n&apos;a pas répondu (%2).
Vérifiez la connexion à Internet, ou le serveur indiqué dans les réglages.</translation>
    </message>
    <message numerus="yes">
        <source>Nobody joined with code %1 within %n minute(s), and it is no longer valid.
Host on the Internet again for a new code.</source>
        <extracomment>%1: the host&apos;s code. Host on the Internet is the Network menu&apos;s item</extracomment>
        <translation>
            <numerusform>Personne n&apos;a rejoint la partie avec le code %1 en %n minute, et il n&apos;est plus valable.
Choisissez de nouveau Héberger sur Internet pour obtenir un nouveau code.</numerusform>
            <numerusform>Personne n&apos;a rejoint la partie avec le code %1 en %n minutes, et il n&apos;est plus valable.
Choisissez de nouveau Héberger sur Internet pour obtenir un nouveau code.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your friend&apos;s game could not reach this one.
The relay at %1 could not be reached, and no direct way between the two machines worked.</source>
        <extracomment>%1: the relay server&apos;s address; the relay passes on what the two machines send each other</extracomment>
        <translation>La partie de votre ami n&apos;a pas pu joindre celle-ci.
Le relais %1 est injoignable, et aucune liaison directe entre les deux machines n&apos;a fonctionné.</translation>
    </message>
    <message>
        <source>Your friend&apos;s game could not be reached.
The relay at %1 could not be reached, and no direct way between the two machines worked.</source>
        <extracomment>%1: the relay server&apos;s address; the relay passes on what the two machines send each other</extracomment>
        <translation>La partie de votre ami est injoignable.
Le relais %1 est injoignable, et aucune liaison directe entre les deux machines n&apos;a fonctionné.</translation>
    </message>
    <message>
        <source>Your friend runs an older Tavik Spit, which cannot play with this Tavik Spit %1.
Both players need the same version.</source>
        <extracomment>%1: this program&apos;s version</extracomment>
        <translation>Votre ami utilise une version plus ancienne de Tavik Spit, qui ne peut pas jouer avec ce Tavik Spit %1.
Les deux joueurs doivent avoir la même version.</translation>
    </message>
    <message>
        <source>Your friend runs Tavik Spit %1, which cannot play with this Tavik Spit %2.
Both players need the same version.</source>
        <extracomment>%1: the friend&apos;s version; %2: this program&apos;s</extracomment>
        <translation>Votre ami utilise Tavik Spit %1, qui ne peut pas jouer avec ce Tavik Spit %2.
Les deux joueurs doivent avoir la même version.</translation>
    </message>
    <message>
        <source>Your friend&apos;s game already has two players.</source>
        <translation>La partie de votre ami a déjà deux joueurs.</translation>
    </message>
    <message>
        <source>Your friend&apos;s game closed the connection before the game began.</source>
        <translation>La partie de votre ami a fermé la connexion avant le début de la partie.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left Arrow</source>
        <extracomment>A key of the keyboard, as the keys dialog and the status bar name it.</extracomment>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Space Bar</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Pause/Break</source>
        <translation>Pause/Attn</translation>
    </message>
    <message>
        <source>Back Space</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Numpad /</source>
        <extracomment>A key of the numeric keypad, as the keys dialog and the status bar name it.</extracomment>
        <translation>Pavé num. /</translation>
    </message>
    <message>
        <source>Numpad *</source>
        <translation>Pavé num. *</translation>
    </message>
    <message>
        <source>Numpad -</source>
        <translation>Pavé num. -</translation>
    </message>
    <message>
        <source>Numpad +</source>
        <translation>Pavé num. +</translation>
    </message>
    <message>
        <source>Numpad .</source>
        <translation>Pavé num. .</translation>
    </message>
    <message>
        <source>Numpad 0</source>
        <translation>Pavé num. 0</translation>
    </message>
    <message>
        <source>Numpad 1</source>
        <translation>Pavé num. 1</translation>
    </message>
    <message>
        <source>Numpad 2</source>
        <translation>Pavé num. 2</translation>
    </message>
    <message>
        <source>Numpad 3</source>
        <translation>Pavé num. 3</translation>
    </message>
    <message>
        <source>Numpad 4</source>
        <translation>Pavé num. 4</translation>
    </message>
    <message>
        <source>Numpad 5</source>
        <translation>Pavé num. 5</translation>
    </message>
    <message>
        <source>Numpad 6</source>
        <translation>Pavé num. 6</translation>
    </message>
    <message>
        <source>Numpad 7</source>
        <translation>Pavé num. 7</translation>
    </message>
    <message>
        <source>Numpad 8</source>
        <translation>Pavé num. 8</translation>
    </message>
    <message>
        <source>Numpad 9</source>
        <translation>Pavé num. 9</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu bar title: the menu of the game&apos;s commands. The letter after &amp; opens it with Alt: not R, T or C, which are Alt keys of View commands</extracomment>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar title: the menu of what the window shows and says aloud. The letter after &amp; opens it with Alt: not R, T or C, which are Alt keys of View commands</extracomment>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <extracomment>Menu bar title: the menu of games across two machines. The letter after &amp; opens it with Alt: not R, T or C, which are Alt keys of View commands</extracomment>
        <translation>Ré&amp;seau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar title. The letter after &amp; opens it with Alt: not R, T or C, which are Alt keys of View commands</extracomment>
        <translation>A&amp;ide</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Tavik Spit is already running.</source>
        <translation>Tavik Spit est déjà lancé.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Message box title</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The card dimensions (%1,%2) returned by &apos;Cards32.dll&apos; are invalid (they are too small).
Try replacing the card DLL file (Cards32.dll), Sorry :(</source>
        <extracomment>%1, %2: the width and the height of a card in pixels, as the card library gave them</extracomment>
        <translation>Les dimensions des cartes (%1,%2) renvoyées par «&#xa0;Cards32.dll&#xa0;» ne sont pas valables (elles sont trop petites).
Essayez de remplacer le fichier DLL des cartes (Cards32.dll). Désolé&#xa0;:(</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the hall of fame?</source>
        <extracomment>The hall of fame: the ten best wins against the computer</extracomment>
        <translation>Voulez-vous vraiment effacer le Palmarès&#xa0;?</translation>
    </message>
    <message>
        <source>Clear hall of fame</source>
        <extracomment>Message box title</extracomment>
        <translation>Effacer le Palmarès</translation>
    </message>
    <message>
        <source>Are you really sure?!</source>
        <extracomment>Asked after &quot;Are you sure you want to clear the hall of fame?&quot; was answered Yes</extracomment>
        <translation>Vous êtes vraiment, vraiment sûr&#xa0;?!</translation>
    </message>
    <message>
        <source>Clear hall of fame!</source>
        <extracomment>Message box title of the second question before the hall of fame is cleared</extracomment>
        <translation>Effacer le Palmarès&#xa0;!</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: the settings file cannot be written.
The new entry is shown until Tavik Spit is closed, and it is saved with the next entry if the file can be written by then.</source>
        <translation>Le Palmarès n&apos;a pas pu être enregistré&#xa0;: le fichier de réglages n&apos;est pas accessible en écriture.
La nouvelle entrée reste affichée jusqu&apos;à la fermeture de Tavik Spit, et elle sera enregistrée avec la prochaine entrée si le fichier est alors accessible en écriture.</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <extracomment>Message box title</extracomment>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>The hall of fame could not be cleared: the settings file cannot be written.
It keeps its entries.</source>
        <translation>Le Palmarès n&apos;a pas pu être effacé&#xa0;: le fichier de réglages n&apos;est pas accessible en écriture.
Il garde ses entrées.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <extracomment>Asked of the winner of a game against the computer, for his place in the hall of fame</extracomment>
        <translation>Veuillez entrer votre nom.</translation>
    </message>
    <message>
        <source>There is a game in progress, do you want to save?

Click &apos;Yes&apos; to save and start a new game.
Click &apos;No&apos; to start a new game without save.
Click &apos;Cancel&apos; to cancel new game.</source>
        <extracomment>&apos;Yes&apos;, &apos;No&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Une partie est en cours, voulez-vous l&apos;enregistrer&#xa0;?

Cliquez sur «&#xa0;Oui&#xa0;» pour l&apos;enregistrer et commencer une nouvelle partie.
Cliquez sur «&#xa0;Non&#xa0;» pour commencer une nouvelle partie sans enregistrer.
Cliquez sur «&#xa0;Annuler&#xa0;» pour renoncer à la nouvelle partie.</translation>
    </message>
    <message>
        <source>Save Game?</source>
        <extracomment>Message box title</extracomment>
        <translation>Enregistrer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Joining a network game will end the current one.
Do you want to save the current game first?

Click &apos;Yes&apos; to save the game then join.
Click &apos;No&apos; to join without saving.
Click &apos;Cancel&apos; to continue the current game.</source>
        <extracomment>&apos;Yes&apos;, &apos;No&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Rejoindre une partie en réseau mettra fin à la partie en cours.
Voulez-vous d&apos;abord enregistrer la partie en cours&#xa0;?

Cliquez sur «&#xa0;Oui&#xa0;» pour enregistrer la partie, puis rejoindre l&apos;autre.
Cliquez sur «&#xa0;Non&#xa0;» pour rejoindre sans enregistrer.
Cliquez sur «&#xa0;Annuler&#xa0;» pour continuer la partie en cours.</translation>
    </message>
    <message>
        <source>Loading a game will end the current one.
Do you want to save the current game first?

Click &apos;Yes&apos; to save the game then load a game.
Click &apos;No&apos; to load a game without saving.
Click &apos;Cancel&apos; to continue the current game.</source>
        <extracomment>&apos;Yes&apos;, &apos;No&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Charger une partie mettra fin à la partie en cours.
Voulez-vous d&apos;abord enregistrer la partie en cours&#xa0;?

Cliquez sur «&#xa0;Oui&#xa0;» pour enregistrer la partie, puis en charger une.
Cliquez sur «&#xa0;Non&#xa0;» pour charger une partie sans enregistrer.
Cliquez sur «&#xa0;Annuler&#xa0;» pour continuer la partie en cours.</translation>
    </message>
    <message>
        <source>There is currently a game in progress.
Do you want to save the game before exiting?

Click &apos;Yes&apos; to save then exit.
Click &apos;No&apos; to exit without saving.
Click &apos;Cancel&apos; to continue game.</source>
        <extracomment>&apos;Yes&apos;, &apos;No&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Une partie est en cours.
Voulez-vous enregistrer la partie avant de quitter&#xa0;?

Cliquez sur «&#xa0;Oui&#xa0;» pour enregistrer, puis quitter.
Cliquez sur «&#xa0;Non&#xa0;» pour quitter sans enregistrer.
Cliquez sur «&#xa0;Annuler&#xa0;» pour continuer la partie.</translation>
    </message>
    <message>
        <source>Please select a pile first.</source>
        <extracomment>A save asked for while the winner of a round has yet to choose one of the two piles in the middle of the table, which both players play on, to take for the next round</extracomment>
        <translation>Veuillez d&apos;abord choisir une pile.</translation>
    </message>
    <message>
        <source>Cant save yet</source>
        <extracomment>Message box title: the game cannot be saved yet</extracomment>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected game?</source>
        <extracomment>Asked before a saved game is deleted</extracomment>
        <translation>Voulez-vous vraiment supprimer la partie sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>Message box title</extracomment>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>The game could not be saved: the settings file cannot be written.
Check that the disk is not full and that no other program holds the file, then try again.</source>
        <translation>La partie n&apos;a pas pu être enregistrée&#xa0;: le fichier de réglages n&apos;est pas accessible en écriture.
Vérifiez que le disque n&apos;est pas plein et qu&apos;aucun autre programme ne bloque le fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <extracomment>Message box title</extracomment>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The game could not be deleted: the settings file cannot be written.
Check that the disk is not full and that no other program holds the file, then try again.</source>
        <extracomment>A saved game that could not be deleted</extracomment>
        <translation>La partie n&apos;a pas pu être supprimée&#xa0;: le fichier de réglages n&apos;est pas accessible en écriture.
Vérifiez que le disque n&apos;est pas plein et qu&apos;aucun autre programme ne bloque le fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <extracomment>Message box title</extracomment>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Your changes could not be saved, so nothing has been changed.
The disk may be full, or the settings file may not be writable.</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées&#xa0;: rien n&apos;a donc été changé.
Le disque est peut-être plein, ou le fichier de réglages n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>There are duplicate key assignments.
Continue anyway?

Click &apos;OK&apos; to use current keys.
Click &apos;Cancel&apos; to edit keys.</source>
        <extracomment>Two of the players&apos; keys are the same. &apos;OK&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Une même touche est attribuée plusieurs fois.
Continuer quand même&#xa0;?

Cliquez sur «&#xa0;OK&#xa0;» pour utiliser les touches actuelles.
Cliquez sur «&#xa0;Annuler&#xa0;» pour modifier les touches.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <extracomment>Message box title</extracomment>
        <translation>ATTENTION&#xa0;!</translation>
    </message>
    <message>
        <source>The new keys could not be stored, so the keys have not been changed.
Check that the settings file can be written, then try again.</source>
        <extracomment>The keys the players play with</extracomment>
        <translation>Les nouvelles touches n&apos;ont pas pu être enregistrées&#xa0;: les touches n&apos;ont donc pas changé.
Vérifiez que le fichier de réglages est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Message box title: the keys the players play with</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Whoooo, I&apos;m talking to you from beyond the grave!

Sorry, didn&apos;t mean to scare you. :)</source>
        <extracomment>A joke: said when the portrait in the About box is clicked</extracomment>
        <translation>Hououuu, je vous parle d&apos;outre-tombe&#xa0;!

Pardon, je ne voulais pas vous faire peur.&#xa0;:)</translation>
    </message>
</context>
<context>
    <name>NetworkMessages</name>
    <message>
        <source>Network Game</source>
        <extracomment>Title of the message boxes about a game across the network</extracomment>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>a message that could not be read</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>un message illisible</translation>
    </message>
    <message>
        <source>a message at a moment it has no place</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>un message à un moment où il n&apos;avait pas sa place</translation>
    </message>
    <message>
        <source>a move for the other player</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>un coup à la place de l&apos;autre joueur</translation>
    </message>
    <message>
        <source>a message that was too long</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>un message trop long</translation>
    </message>
    <message>
        <source>a message that was altered, repeated or out of order on the way</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>un message modifié, répété ou arrivé dans le désordre en chemin</translation>
    </message>
    <message>
        <source>The host at %1, port %2 did not take that code.
Type the four digits the host&apos;s window shows, and join again.</source>
        <extracomment>%1, %2: the address and port asked for; the code is the four digits of the host&apos;s window</extracomment>
        <translation>L&apos;hôte %1, port %2, n&apos;a pas accepté ce code.
Tapez les quatre chiffres qu&apos;affiche la fenêtre de l&apos;hôte, et rejoignez de nouveau la partie.</translation>
    </message>
    <message>
        <source>The host at %1, port %2 runs an older Tavik Spit, which cannot play with this Tavik Spit %3.
Both players need the same version.</source>
        <extracomment>%1, %2: the address and port asked for; %3: this program&apos;s version</extracomment>
        <translation>L&apos;hôte %1, port %2, utilise une version plus ancienne de Tavik Spit, qui ne peut pas jouer avec ce Tavik Spit %3.
Les deux joueurs doivent avoir la même version.</translation>
    </message>
    <message>
        <source>The host at %1, port %2 runs Tavik Spit %3, which cannot play with this Tavik Spit %4.
Both players need the same version.</source>
        <extracomment>%1, %2: the address and port asked for; %3: the host&apos;s version; %4: this program&apos;s</extracomment>
        <translation>L&apos;hôte %1, port %2, utilise Tavik Spit %3, qui ne peut pas jouer avec ce Tavik Spit %4.
Les deux joueurs doivent avoir la même version.</translation>
    </message>
    <message>
        <source>The game at %1, port %2 already has two players.</source>
        <extracomment>%1, %2: the address and port asked for</extracomment>
        <translation>La partie de %1, port %2, a déjà deux joueurs.</translation>
    </message>
    <message>
        <source>No game is hosted at %1, port %2: the machine refused the connection.
Check the address and the port.</source>
        <extracomment>%1, %2: the address and port asked for</extracomment>
        <translation>Aucune partie n&apos;est hébergée sur %1, port %2&#xa0;: la machine a refusé la connexion.
Vérifiez l&apos;adresse et le port.</translation>
    </message>
    <message>
        <source>%1, port %2 cannot be reached.
Check the address, and that both machines are on the same network.</source>
        <extracomment>%1, %2: the address and port asked for</extracomment>
        <translation>%1, port %2, est injoignable.
Vérifiez l&apos;adresse, et que les deux machines sont sur le même réseau.</translation>
    </message>
    <message>
        <source>The host at %1, port %2 closed the connection before the game began.</source>
        <extracomment>%1, %2: the address and port asked for</extracomment>
        <translation>L&apos;hôte %1, port %2, a fermé la connexion avant le début de la partie.</translation>
    </message>
    <message>
        <source>%1 left the network game.</source>
        <extracomment>%1: the guest&apos;s name</extracomment>
        <translation>%1 a quitté la partie en réseau.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1: the host&apos;s name</extracomment>
        <translation>%1 a mis fin à la partie en réseau.</translation>
    </message>
    <message>
        <source>%1&apos;s program closed the network game: this program sent it %2.</source>
        <extracomment>%1: the other player&apos;s name; %2: what was wrong, such as &quot;a message that could not be read&quot;</extracomment>
        <translation>Le programme de %1 a fermé la partie en réseau&#xa0;: ce programme-ci lui a envoyé %2.</translation>
    </message>
    <message>
        <source>The network game with %1 was closed: %1&apos;s program sent %2.</source>
        <extracomment>%1: the other player&apos;s name; %2: what was wrong, such as &quot;a message that could not be read&quot;</extracomment>
        <translation>La partie en réseau avec %1 a été fermée&#xa0;: le programme de %1 a envoyé %2.</translation>
    </message>
    <message>
        <source>A game cannot be hosted on port %1: %2</source>
        <extracomment>%1: the port asked for; %2: the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;héberger une partie sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.
Type the host&apos;s address as its window shows it, such as 192.168.1.20.</source>
        <extracomment>%1: what the player typed as the host&apos;s address</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse.
Tapez l&apos;adresse de l&apos;hôte telle que l&apos;affiche sa fenêtre, comme 192.168.1.20.</translation>
    </message>
    <message>
        <source>Waiting for a player to join (%1:%2, code %3)</source>
        <extracomment>Status bar while the host waits: %1:%2 the address and port to join, %3 the four digits the player types to be let in</extracomment>
        <translation>En attente d&apos;un joueur (%1:%2, code %3)</translation>
    </message>
    <message>
        <source>Playing with %1 across the network: %1 starts each game (%2)</source>
        <extracomment>Status bar of the guest between games: %1 the host&apos;s name, %2 the New Game key</extracomment>
        <translation>Partie en réseau avec %1&#xa0;: %1 lance chaque partie (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Someone tried a wrong code %n time(s): the code is now %1</source>
        <extracomment>Status bar while the host waits: the four digits a player types to be let in changed</extracomment>
        <translation>
            <numerusform>Quelqu&apos;un a essayé un code erroné %n fois&#xa0;: le code est maintenant %1</numerusform>
            <numerusform>Quelqu&apos;un a essayé un code erroné %n fois&#xa0;: le code est maintenant %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many connections at once: new ones wait a moment</source>
        <extracomment>Status bar of the host for a moment, when the machine ran short of open connections</extracomment>
        <translation>Trop de connexions à la fois&#xa0;: les nouvelles attendent un instant</translation>
    </message>
    <message>
        <source>&amp;Wait for %1 to come back</source>
        <extracomment>A button of the question when the guest has left: %1 his name. The game stays paused and is hosted again, so that he can join it once more.</extracomment>
        <translation>&amp;Attendre le retour de %1</translation>
    </message>
    <message>
        <source>&amp;Play on against the computer</source>
        <extracomment>A button of the question when the guest has left: the computer takes his seat.</extracomment>
        <translation>&amp;Continuer contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;End the game</source>
        <extracomment>A button of the question when the guest has left.</extracomment>
        <translation>&amp;Terminer la partie</translation>
    </message>
    <message>
        <source>%1 left. The game is paused.</source>
        <extracomment>%1 the guest&apos;s name; the buttons below say what can be done</extracomment>
        <translation>%1 a quitté la partie, qui est en pause.</translation>
    </message>
    <message>
        <source>Connection to %1 lost: waiting for %1 to come back (%2 s)</source>
        <extracomment>Status bar and title while the other machine is silent: %1 the other player&apos;s name, %2 the seconds since that machine was last heard</extracomment>
        <translation>Connexion avec %1 perdue&#xa0;: en attente du retour de %1 (%2&#xa0;s)</translation>
    </message>
</context>
<context>
    <name>NetworkSettings</name>
    <message>
        <source>Player</source>
        <extracomment>The name a network player goes by, which the other side sees too, when he gave none and his login name cannot be shown.</extracomment>
        <translation>Joueur</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <source>Mouse</source>
        <extracomment>Who plays a side: the mouse. A label 65 px wide under the player&apos;s control picture.</extracomment>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Who plays a side: his keys of the shared keyboard. A label 65 px wide under the player&apos;s control picture.</extracomment>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Who plays a side: the computer player. A label 65 px wide under the player&apos;s control picture.</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The colour of a player&apos;s cursor picture, the target that shows where he points.</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A value label right of a heading of the options dialog, 105 px wide: %1 the value in words (&quot;800 (2 seconds)&quot;), then a full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 (%2 seconds)</source>
        <extracomment>The computer player&apos;s speed: %1 the speed, 0 to 999; %2 the seconds between two of its moves, such as 2 or 0.5.</extracomment>
        <translation>%1 (%2&#xa0;s)</translation>
    </message>
    <message>
        <source>Don&apos;t shuffle</source>
        <extracomment>The shuffle makes no swaps: the cards are dealt in order.</extracomment>
        <translation>Pas de mélange</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>How many times two cards swap places when the cards are shuffled, 1 to 1000. English says &quot;times&quot; for 1 too.</extracomment>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>No gap</source>
        <extracomment>How far apart the cards of a row are spread: not at all, each covers the one under it.</extracomment>
        <translation>Aucun écart</translation>
    </message>
    <message>
        <source>Whole card</source>
        <extracomment>How far apart the cards of a row are spread: a whole card&apos;s height.</extracomment>
        <translation>Carte entière</translation>
    </message>
    <message>
        <source>%1 of a card</source>
        <extracomment>How far apart the cards of a row are spread: %1 a part of a card&apos;s height, such as 0.17.</extracomment>
        <translation>%1 carte</translation>
    </message>
    <message>
        <source>Player %1: %2. Click for %3</source>
        <extracomment>The tip of a player&apos;s control picture: %1 the player, 1 or 2; %2 who plays him now; %3 who plays him after a click (Mouse, Keyboard or Computer).</extracomment>
        <translation>Joueur %1&#xa0;: %2. Cliquez pour passer à %3</translation>
    </message>
    <message>
        <source>Player %1: %2. Click for %3; Player %4 changes to %5</source>
        <extracomment>The tip of a player&apos;s control picture when a click changes the other player too: %1 the player, 1 or 2; %2 who plays him now; %3 who plays him after a click; %4 the other player; %5 who plays the other player after it.</extracomment>
        <translation>Joueur %1&#xa0;: %2. Cliquez pour passer à %3&#xa0;; le joueur %4 passe alors à %5</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: %2. Click for %3</source>
        <extracomment>The tip of a player&apos;s cursor picture: %1 the player, 1 or 2; %2 its colour now; %3 its colour after a click.</extracomment>
        <translation>Curseur du joueur %1&#xa0;: %2. Cliquez pour passer à %3</translation>
    </message>
    <message>
        <source>A row at these gaps: a face-down card, then two face-up cards. The gap bars change it</source>
        <extracomment>The tip of the picture of a row. A row is one of a player&apos;s five piles on the table; the gap bars are the scroll bars Face Down Gap and Face Up Gap.</extracomment>
        <translation>Une rangée avec ces écarts&#xa0;: une carte face cachée, puis deux cartes face visible. Les barres d&apos;écart la modifient</translation>
    </message>
    <message>
        <source>&amp;Match my speed</source>
        <extracomment>A check box: the computer player&apos;s speed follows the player&apos;s results, round by round, so that a beginner and an expert both get a close game. M is its Alt letter.</extracomment>
        <translation>S&apos;adapter à mon &amp;niveau</translation>
    </message>
    <message>
        <source>The computer&apos;s speed follows your results, round by round</source>
        <extracomment>The tip of the check box Match my speed.</extracomment>
        <translation>La vitesse de l&apos;ordinateur suit vos résultats, manche après manche</translation>
    </message>
</context>
<context>
    <name>PreviewPicture</name>
    <message>
        <source>Preview of the saved game&apos;s table</source>
        <extracomment>A miniature of the table of the selected slot&apos;s saved game, as a screen reader names it.</extracomment>
        <translation>Aperçu de la table de la partie enregistrée</translation>
    </message>
</context>
<context>
    <name>RoundWonWords</name>
    <message>
        <source>You win round %1: pick a play pile</source>
        <extracomment>Large over the table when the reader has emptied his rows: %1 the round. He now takes one of the two play piles in the middle into his draw pile.</extracomment>
        <translation>Vous gagnez la manche %1&#xa0;: choisissez une pile de jeu</translation>
    </message>
    <message>
        <source>The computer wins round %1</source>
        <extracomment>Large over the table when the computer player has won a round: %1 the round.</extracomment>
        <translation>L&apos;ordinateur gagne la manche %1</translation>
    </message>
    <message>
        <source>%1 wins round %2</source>
        <extracomment>Large over the table when the player at the other machine has won a round: %1 his name, %2 the round. He now picks one of the play piles.</extracomment>
        <translation>%1 gagne la manche %2</translation>
    </message>
    <message>
        <source>Player %1 wins round %2: pick a play pile</source>
        <extracomment>Large over the table when one of two people at one computer has won a round: %1 his number (1 at the bottom, 2 at the top), %2 the round. He now takes one of the two play piles in the middle into his draw pile.</extracomment>
        <translation>Le joueur %1 gagne la manche %2&#xa0;: choisissez une pile de jeu</translation>
    </message>
</context>
<context>
    <name>SavedNames</name>
    <message>
        <source>Save Game %1</source>
        <extracomment>The name the save dialog offers for a game in slot %1 (1 to 10), in a box 305 px wide.</extracomment>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The name the save dialog offers for the computer player, in a box 145 px wide.</extracomment>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>SlotButton</name>
    <message>
        <source>Game %1</source>
        <extracomment>A button 129 px wide that selects slot %1 (1 to 10) of the saved games.</extracomment>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Game %1: invalid or no saved game</source>
        <extracomment>A slot button as a screen reader names it: slot %1 (1 to 10) holds no game, or one that cannot be read.</extracomment>
        <translation>Partie %1&#xa0;: partie invalide ou aucune partie enregistrée</translation>
    </message>
    <message>
        <source>Game %1: round %2</source>
        <extracomment>A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the round the game was saved in.</extracomment>
        <translation>Partie %1&#xa0;: manche %2</translation>
    </message>
    <message>
        <source>Game %1: round %2, saved %3</source>
        <extracomment>A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the round the game was saved in, %3 the date it was saved.</extracomment>
        <translation>Partie %1&#xa0;: manche %2, enregistrée le %3</translation>
    </message>
    <message>
        <source>Game %1: %2, round %3</source>
        <extracomment>A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the game&apos;s name, %3 the round it was saved in.</extracomment>
        <translation>Partie %1&#xa0;: %2, manche %3</translation>
    </message>
    <message>
        <source>Game %1: %2, round %3, saved %4</source>
        <extracomment>A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the game&apos;s name, %3 the round it was saved in, %4 the date it was saved.</extracomment>
        <translation>Partie %1&#xa0;: %2, manche %3, enregistrée le %4</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>A</source>
        <extracomment>The ace as the status bar shows a card&apos;s rank, in one or two characters: &quot;7 does not go on A&quot;.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>The jack as the status bar shows a card&apos;s rank, in one or two characters.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The queen as the status bar shows a card&apos;s rank, in one or two characters.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The king as the status bar shows a card&apos;s rank, in one or two characters.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>Player 1 (Bottom)</source>
        <extracomment>A player by his number and the side of the table he sits on, nearest the screen&apos;s bottom edge.</extracomment>
        <translation>Joueur 1 (en bas)</translation>
    </message>
    <message>
        <source>Player 2 (Top)</source>
        <extracomment>A player by his number and the side of the table he sits on, nearest the screen&apos;s top edge.</extracomment>
        <translation>Joueur 2 (en haut)</translation>
    </message>
    <message>
        <source>your draw pile (left)</source>
        <extracomment>The player&apos;s own pile of cards, face down, that a card is turned up from for a spit, at the left end of the middle row.</extracomment>
        <translation>votre pioche (à gauche)</translation>
    </message>
    <message>
        <source>your draw pile (right)</source>
        <extracomment>The player&apos;s own pile of cards, face down, that a card is turned up from for a spit, at the right end of the middle row.</extracomment>
        <translation>votre pioche (à droite)</translation>
    </message>
    <message>
        <source>an unnamed key</source>
        <extracomment>A key the keys dialog has no name for, where the status bar names a key.</extracomment>
        <translation>une touche sans nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A key named by its one character, a letter, a digit or a punctuation mark: &quot;Q&quot;, &quot;;&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <extracomment>Two keys pressed one after the other: &quot;Tab, then Space&quot;.</extracomment>
        <translation>%1, puis %2</translation>
    </message>
    <message>
        <source>Press %1 for a new game</source>
        <extracomment>%1 the key of Game &gt; New.</extracomment>
        <translation>Appuyez sur %1 pour une nouvelle partie</translation>
    </message>
    <message>
        <source>Press %1 for a new game. Alone? Options (%2) lets the computer play</source>
        <extracomment>%1 the key of Game &gt; New, %2 the key of the options, where a player chooses who plays with what.</extracomment>
        <translation>Appuyez sur %1 pour une nouvelle partie. Seul&#xa0;? Options (%2) fait jouer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Press %1 for a new game against the computer</source>
        <extracomment>%1 the key of Game &gt; New.</extracomment>
        <translation>Appuyez sur %1 pour une nouvelle partie contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>mouse</source>
        <extracomment>What a player plays with, after his name in the status bar: &quot;Player 1 (Bottom): mouse&quot;.</extracomment>
        <translation>souris</translation>
    </message>
    <message>
        <source>keyboard</source>
        <extracomment>What a player plays with, after his name in the status bar: &quot;Player 1 (Bottom): keyboard&quot;.</extracomment>
        <translation>clavier</translation>
    </message>
    <message>
        <source>computer</source>
        <extracomment>Who plays a side, after its player&apos;s name in the status bar: &quot;Player 2 (Top): computer&quot;.</extracomment>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An instruction to one of two players at one machine: %1 the player (&quot;Player 2 (Top)&quot;), %2 what he does (&quot;click your draw pile (left)&quot;).
----------
A player and what he plays with, in the status bar before the first game: %1 the player (&quot;Player 1 (Bottom)&quot;), %2 &quot;mouse&quot;, &quot;keyboard&quot; or &quot;computer&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 won the game after %n round(s). %2</source>
        <extracomment>%1 the player (&quot;The computer&quot;, &quot;Player 1 (Bottom)&quot;, a name), %n the rounds the game took, %2 what comes next (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>
            <numerusform>%1 a gagné la partie en %n manche. %2</numerusform>
            <numerusform>%1 a gagné la partie en %n manches. %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 won the round: pick a play pile (click one); fewer cards are better</source>
        <extracomment>%1 the player (&quot;Player 1 (Bottom)&quot;). The play piles are the two piles in the middle of the table that both players play their cards onto; the winner of a round takes one of them.</extracomment>
        <translation>%1 a gagné la manche&#xa0;: choisissez une pile de jeu (cliquez dessus)&#xa0;; la plus petite vaut mieux</translation>
    </message>
    <message>
        <source>%1 won the round: pick a play pile (%2 right or %3 left, then %4); fewer cards are better</source>
        <extracomment>%1 the player; %2, %3 and %4 keys: %2 moves to the right play pile, %3 to the left one, %4 picks it.</extracomment>
        <translation>%1 a gagné la manche&#xa0;: choisissez une pile de jeu (%2 à droite ou %3 à gauche, puis %4)&#xa0;; la plus petite vaut mieux</translation>
    </message>
    <message>
        <source>Both ask for a spit to start round %1: %2</source>
        <extracomment>%1 the round, %2 how the player who reads asks for a spit (&quot;click your draw pile (right)&quot;).</extracomment>
        <translation>Demandez tous deux un spit pour lancer la manche %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Play a card one above or below a play pile&apos;s top card; stuck? Ask for a spit</source>
        <extracomment>The play piles are the two piles in the middle of the table that both players play onto; a spit, both turning up a card from their draw piles onto them at once, starts play again when both are stuck.</extracomment>
        <translation>Jouez une carte juste au-dessus ou au-dessous de celle du dessus d&apos;une pile de jeu&#xa0;; bloqué&#xa0;? Demandez un spit</translation>
    </message>
    <message>
        <source>Play a card one above or below a play pile&apos;s top card; stuck? Click %1 for a spit</source>
        <extracomment>%1 where the player clicks (&quot;your draw pile (right)&quot;).</extracomment>
        <translation>Jouez une carte juste au-dessus ou au-dessous de celle du dessus d&apos;une pile de jeu&#xa0;; bloqué&#xa0;? Cliquez sur %1 pour un spit</translation>
    </message>
    <message>
        <source>Play a card one above or below a play pile&apos;s top card; stuck? Ask for a spit (%1)</source>
        <extracomment>%1 the keys the player presses (&quot;Tab, then Space&quot;).</extracomment>
        <translation>Jouez une carte juste au-dessus ou au-dessous de celle du dessus d&apos;une pile de jeu&#xa0;; bloqué&#xa0;? Demandez un spit (%1)</translation>
    </message>
    <message>
        <source>A draw: both draw piles ran out. %1</source>
        <extracomment>The game ends without a winner: neither player has a card left to turn up for a spit. %1 the sentence that tells the key for a new game (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>Match nul&#xa0;: les deux pioches sont vides. %1</translation>
    </message>
    <message>
        <source>Paused. Press %1 to play on</source>
        <extracomment>%1 the key of Game &gt; Pause.</extracomment>
        <translation>En pause. Appuyez sur %1 pour continuer</translation>
    </message>
    <message>
        <source>Spit in %1</source>
        <extracomment>The count down to a spit, %1 3, 2 or 1: then both players turn up a card from their draw piles onto the play piles at once.</extracomment>
        <translation>Spit dans %1</translation>
    </message>
    <message>
        <source>Dealing the cards</source>
        <translation>Distribution des cartes</translation>
    </message>
    <message>
        <source>%1 won the round. Gathering the cards</source>
        <extracomment>%1 the player. The played cards go back to the players&apos; draw piles.</extracomment>
        <translation>%1 a gagné la manche. Ramassage des cartes</translation>
    </message>
    <message>
        <source>%1: %2 does not go on %3 or %4 (only on %5 or %6)</source>
        <extracomment>%1 the player; %2 the rank of his card, %3 and %4 those of the play piles&apos; top cards, %5 and %6 the ranks it would go on: &quot;7 does not go on J or 3 (only on 6 or 8)&quot;.</extracomment>
        <translation>%1&#xa0;: %2 ne se pose ni sur %3 ni sur %4 (seulement sur %5 ou %6)</translation>
    </message>
    <message>
        <source>%1: %2 does not go on %3 (only on %4 or %5)</source>
        <extracomment>%1 the player; %2 the rank of his card, %3 that of the play pile&apos;s top card, %4 and %5 the ranks it would go on: &quot;7 does not go on J (only on 6 or 8)&quot;.</extracomment>
        <translation>%1&#xa0;: %2 ne se pose pas sur %3 (seulement sur %4 ou %5)</translation>
    </message>
    <message>
        <source>%1: choose a card of your rows first, then the play pile</source>
        <extracomment>%1 the player. His rows are the five piles in front of him that he plays from.</extracomment>
        <translation>%1&#xa0;: choisissez d&apos;abord une carte de vos rangées, puis la pile de jeu</translation>
    </message>
    <message>
        <source>%1: that play pile is empty until a spit</source>
        <extracomment>%1 the player.</extracomment>
        <translation>%1&#xa0;: cette pile de jeu reste vide jusqu&apos;au prochain spit</translation>
    </message>
    <message>
        <source>%1 was faster to the left pile</source>
        <extracomment>%1 the other player, whose card reached the left play pile first in a network game.</extracomment>
        <translation>%1 a été plus rapide sur la pile de gauche</translation>
    </message>
    <message>
        <source>%1 was faster to the right pile</source>
        <extracomment>%1 the other player, whose card reached the right play pile first in a network game.</extracomment>
        <translation>%1 a été plus rapide sur la pile de droite</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>Round %1 won by %2</source>
        <extracomment>%1 the round, %2 the player who won it.</extracomment>
        <translation>Manche %1 gagnée par %2</translation>
    </message>
    <message>
        <source>Round %1 over</source>
        <extracomment>A game loaded between rounds, whose last round&apos;s winner is not known.</extracomment>
        <translation>Manche %1 terminée</translation>
    </message>
    <message>
        <source>%1: draw pile %2, rows %3</source>
        <extracomment>%1 the player, %2 the cards in his draw pile, %3 those in his rows (the five piles in front of him that he plays from).</extracomment>
        <translation>%1&#xa0;: pioche %2, rangées %3</translation>
    </message>
    <message>
        <source>Play piles: left %1, right %2</source>
        <extracomment>The cards in the two piles in the middle that both players play onto: %1 the left one, %2 the right one.</extracomment>
        <translation>Piles de jeu&#xa0;: gauche %1, droite %2</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>The computer</source>
        <extracomment>The computer player as the subject of a sentence: &quot;The computer won the round&quot;.</extracomment>
        <translation>L&apos;ordinateur</translation>
    </message>
    <message>
        <source>you</source>
        <extracomment>The player who reads the status bar, after a verb: &quot;Round 2 won by you&quot;.</extracomment>
        <translation>vous</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>The computer player after a verb: &quot;Round 2 won by the computer&quot;.</extracomment>
        <translation>l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player by his number alone: &quot;That is Player 2&apos;s draw pile&quot;.</extracomment>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the status bar names it in &quot;press Space&quot;.</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>click %1</source>
        <extracomment>How a player asks for a spit: %1 where he clicks (&quot;your draw pile (right)&quot;).</extracomment>
        <translation>cliquez sur %1</translation>
    </message>
    <message>
        <source>press %1</source>
        <extracomment>How a player asks for a spit: %1 the keys he presses (&quot;Tab, then Space&quot;).</extracomment>
        <translation>appuyez sur %1</translation>
    </message>
    <message>
        <source>the computer&apos;s speed was changed after the first spit</source>
        <extracomment>Why a game does not count for the hall of fame.</extracomment>
        <translation>la vitesse de l&apos;ordinateur a changé après le premier spit</translation>
    </message>
    <message>
        <source>who plays was changed during the game</source>
        <extracomment>Why a game does not count for the hall of fame.</extracomment>
        <translation>les joueurs ont changé en cours de partie</translation>
    </message>
    <message>
        <source>it was loaded from a saved game that did not count, or with other computer settings</source>
        <extracomment>Why a game does not count for the hall of fame.</extracomment>
        <translation>elle vient d&apos;une partie enregistrée qui ne comptait pas, ou a été chargée avec d&apos;autres réglages de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Not entered in the hall of fame: %1. %2</source>
        <extracomment>%1 why the win is not entered in the hall of fame (&quot;the computer&apos;s speed was changed after the first spit&quot;), %2 the sentence that tells the key for a new game (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>Victoire non inscrite au Palmarès&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>%1 won the round and picks a play pile</source>
        <extracomment>%1 the player who picks by himself, the computer or the other player of a network game. The play piles are the two piles in the middle of the table that both players play their cards onto; the winner of a round takes one of them.</extracomment>
        <translation>%1 a gagné la manche et choisit une pile de jeu</translation>
    </message>
    <message>
        <source>%1 asked for a spit: %2</source>
        <extracomment>%1 the other player, %2 what the player who reads does (&quot;click your draw pile (right)&quot;).</extracomment>
        <translation>%1 a demandé un spit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 asked for a spit. %2</source>
        <extracomment>Two players at one machine: %1 the player who asked, %2 the one waited for, told what to do (&quot;Player 2 (Top): press Space&quot;).</extracomment>
        <translation>%1 a demandé un spit. %2</translation>
    </message>
    <message>
        <source>%1. Alone? Options (%2)</source>
        <extracomment>After what two players at one machine are told: %1 that text, %2 the key of the options, where a lone player lets the computer play.</extracomment>
        <translation>%1. Seul&#xa0;? Options (%2)</translation>
    </message>
    <message>
        <source>Both ask for a spit to start round %1. %2; %3</source>
        <extracomment>%1 the round; two players at one machine, %2 and %3 how each asks for a spit (&quot;Player 1 (Bottom): click your draw pile (right)&quot;, &quot;Player 2 (Top): press Space&quot;).</extracomment>
        <translation>Demandez tous deux un spit pour lancer la manche %1. %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>That is %1&apos;s draw pile: yours is on the left</source>
        <extracomment>To a mouse player who clicked the other player&apos;s draw pile: %1 the other player (&quot;Player 2&quot;, or his name in a network game); the player&apos;s own draw pile lies at the left end of the middle row.</extracomment>
        <translation>Cette pioche est celle de %1&#xa0;: la vôtre est à gauche</translation>
    </message>
    <message>
        <source>That is %1&apos;s draw pile: yours is on the right</source>
        <extracomment>To a mouse player who clicked the other player&apos;s draw pile: %1 the other player (&quot;Player 2&quot;, or his name in a network game); the player&apos;s own draw pile lies at the right end of the middle row.</extracomment>
        <translation>Cette pioche est celle de %1&#xa0;: la vôtre est à droite</translation>
    </message>
    <message>
        <source>Next: round 1</source>
        <extracomment>A new game&apos;s first deal, before its first spit.</extracomment>
        <translation>À venir&#xa0;: manche 1</translation>
    </message>
    <message>
        <source>The computer now plays at speed %1</source>
        <extracomment>Match my speed moved the computer&apos;s speed after a round: %1 the new speed, 0 to 999.</extracomment>
        <translation>L&apos;ordinateur joue maintenant à la vitesse %1</translation>
    </message>
    <message>
        <source>This game no longer counts for the hall of fame</source>
        <extracomment>A change of the computer&apos;s speed or of who plays, during a game against the computer.</extracomment>
        <translation>Cette partie ne compte plus pour le Palmarès</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 what the game tells once (&quot;The computer now plays at speed 820&quot;), %2 what it waits for.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message numerus="yes">
        <source>You won the game after %n round(s). %1</source>
        <extracomment>To the player who reads: %n the rounds the game took, %1 what comes next (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>
            <numerusform>Vous avez gagné la partie en %n manche. %1</numerusform>
            <numerusform>Vous avez gagné la partie en %n manches. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>You won the round: pick a play pile (click one); fewer cards are better</source>
        <extracomment>To the player who reads. The play piles are the two piles in the middle of the table that both players play their cards onto; the winner of a round takes one of them.</extracomment>
        <translation>Vous avez gagné la manche&#xa0;: choisissez une pile de jeu (cliquez dessus)&#xa0;; la plus petite vaut mieux</translation>
    </message>
    <message>
        <source>You won the round: pick a play pile (%1 right or %2 left, then %3); fewer cards are better</source>
        <extracomment>To the player who reads; %1, %2 and %3 keys: %1 moves to the right play pile, %2 to the left one, %3 picks it.</extracomment>
        <translation>Vous avez gagné la manche&#xa0;: choisissez une pile de jeu (%1 à droite ou %2 à gauche, puis %3)&#xa0;; la plus petite vaut mieux</translation>
    </message>
    <message>
        <source>You asked for a spit: the computer joins when it has no move left</source>
        <extracomment>To the one player against the computer. A spit: both players turn up a card from their draw piles onto the two play piles at once, to start a round or when both are stuck.</extracomment>
        <translation>Vous avez demandé un spit&#xa0;: l&apos;ordinateur suivra quand il n&apos;aura plus de coup à jouer</translation>
    </message>
    <message>
        <source>You asked for a spit: waiting for %1</source>
        <extracomment>To the player who reads, in a network game: %1 the other player, by name.</extracomment>
        <translation>Vous avez demandé un spit&#xa0;: en attente de %1</translation>
    </message>
    <message>
        <source>You won the round. Gathering the cards</source>
        <extracomment>To the player who reads. The played cards go back to the players&apos; draw piles.</extracomment>
        <translation>Vous avez gagné la manche. Ramassage des cartes</translation>
    </message>
    <message>
        <source>%1: take your spit request back on the draw pile to play on</source>
        <extracomment>%1 the player who tried to play (&quot;You&quot;, &quot;Player 2 (Top)&quot;), a label before what he is told: the request is taken back with a click on, or the keys of, the draw pile.</extracomment>
        <translation>%1&#xa0;: pour jouer, retirez d&apos;abord votre demande de spit sur la pioche</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>The speech engine does not answer: %1</source>
        <extracomment>Why Speak the Game stopped: %1 the speech engine&apos;s own words for the problem.</extracomment>
        <translation>Le moteur de synthèse vocale ne répond pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>No speech engine is installed: on Debian, install qt6-speech-speechd-plugin and speech-dispatcher</source>
        <extracomment>The tooltip of View &gt; Speak the Game while it cannot speak; the package names stay as they are.</extracomment>
        <translation>Aucun moteur de synthèse vocale n&apos;est installé&#xa0;: sous Debian, installez qt6-speech-speechd-plugin et speech-dispatcher</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Card table</source>
        <extracomment>What a screen reader calls the table the cards lie on, as a whole.</extracomment>
        <translation>Table de jeu</translation>
    </message>
</context>
<context>
    <name>TableCanvas</name>
    <message>
        <source>Paused</source>
        <extracomment>Drawn big over the table while the game is paused; one short word</extracomment>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>ace</source>
        <extracomment>A card&apos;s rank as its name says it: &quot;ace of hearts&quot;.</extracomment>
        <translation>as</translation>
    </message>
    <message>
        <source>jack</source>
        <extracomment>A card&apos;s rank as its name says it: &quot;jack of hearts&quot;.</extracomment>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <extracomment>A card&apos;s rank as its name says it: &quot;queen of hearts&quot;.</extracomment>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <extracomment>A card&apos;s rank as its name says it: &quot;king of hearts&quot;.</extracomment>
        <translation>roi</translation>
    </message>
    <message numerus="yes">
        <source>%n more ace(s)</source>
        <extracomment>Cards of a row&apos;s top card&apos;s rank under it (&quot;7 of hearts on 2 more sevens&quot;): in English &quot;another ace&quot; for one, &quot;%n more aces&quot; for more.</extracomment>
        <translation>
            <numerusform>un autre as</numerusform>
            <numerusform>%n autres as</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more two(s)</source>
        <extracomment>As &quot;another two&quot;, &quot;%n more twos&quot;.</extracomment>
        <translation>
            <numerusform>un autre 2</numerusform>
            <numerusform>%n autres 2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more three(s)</source>
        <extracomment>As &quot;another three&quot;, &quot;%n more threes&quot;.</extracomment>
        <translation>
            <numerusform>un autre 3</numerusform>
            <numerusform>%n autres 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more four(s)</source>
        <extracomment>As &quot;another four&quot;, &quot;%n more fours&quot;.</extracomment>
        <translation>
            <numerusform>un autre 4</numerusform>
            <numerusform>%n autres 4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more five(s)</source>
        <extracomment>As &quot;another five&quot;, &quot;%n more fives&quot;.</extracomment>
        <translation>
            <numerusform>un autre 5</numerusform>
            <numerusform>%n autres 5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more six(es)</source>
        <extracomment>As &quot;another six&quot;, &quot;%n more sixes&quot;.</extracomment>
        <translation>
            <numerusform>un autre 6</numerusform>
            <numerusform>%n autres 6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more seven(s)</source>
        <extracomment>As &quot;another seven&quot;, &quot;%n more sevens&quot;.</extracomment>
        <translation>
            <numerusform>un autre 7</numerusform>
            <numerusform>%n autres 7</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more eight(s)</source>
        <extracomment>As &quot;another eight&quot;, &quot;%n more eights&quot;.</extracomment>
        <translation>
            <numerusform>un autre 8</numerusform>
            <numerusform>%n autres 8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more nine(s)</source>
        <extracomment>As &quot;another nine&quot;, &quot;%n more nines&quot;.</extracomment>
        <translation>
            <numerusform>un autre 9</numerusform>
            <numerusform>%n autres 9</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more ten(s)</source>
        <extracomment>As &quot;another ten&quot;, &quot;%n more tens&quot;.</extracomment>
        <translation>
            <numerusform>un autre 10</numerusform>
            <numerusform>%n autres 10</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more jack(s)</source>
        <extracomment>As &quot;another jack&quot;, &quot;%n more jacks&quot;.</extracomment>
        <translation>
            <numerusform>un autre valet</numerusform>
            <numerusform>%n autres valets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more queen(s)</source>
        <extracomment>As &quot;another queen&quot;, &quot;%n more queens&quot;.</extracomment>
        <translation>
            <numerusform>une autre dame</numerusform>
            <numerusform>%n autres dames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more king(s)</source>
        <extracomment>As &quot;another king&quot;, &quot;%n more kings&quot;.</extracomment>
        <translation>
            <numerusform>un autre roi</numerusform>
            <numerusform>%n autres rois</numerusform>
        </translation>
    </message>
    <message>
        <source>clubs</source>
        <extracomment>A card&apos;s suit as its name says it: &quot;7 of clubs&quot;.</extracomment>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>A card&apos;s suit as its name says it: &quot;7 of diamonds&quot;.</extracomment>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <extracomment>A card&apos;s suit as its name says it: &quot;7 of hearts&quot;.</extracomment>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <extracomment>A card&apos;s suit as its name says it: &quot;7 of spades&quot;.</extracomment>
        <translation>pique</translation>
    </message>
    <message>
        <source>no card</source>
        <extracomment>A card that is not there.</extracomment>
        <translation>aucune carte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;7&quot;, &quot;queen&quot;), %2 its suit (&quot;hearts&quot;). A language may put the suit first, or make the two one word.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A pile with no card: a draw pile, a row or a play pile.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>You</source>
        <extracomment>The listener, who plays against the computer, as a sentence&apos;s subject or before a colon.</extracomment>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The computer player, as a sentence&apos;s subject or before a colon.</extracomment>
        <translation>L&apos;ordinateur</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>One of two people who play, by his number, as a sentence&apos;s subject or before a colon.</extracomment>
        <translation>Le joueur %1</translation>
    </message>
    <message numerus="yes">
        <source>%n face-down card(s)</source>
        <extracomment>The cards of a row that lie face down, under its face-up cards.</extracomment>
        <translation>
            <numerusform>%n carte face cachée</numerusform>
            <numerusform>%n cartes face cachée</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2 and %3</source>
        <extracomment>A row&apos;s top card (%1) on the cards of its rank (%2, &quot;another seven&quot;) and those face down (%3, &quot;2 face-down cards&quot;).</extracomment>
        <translation>%1 sur %2 et %3</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>A row&apos;s top card (%1) on the other cards of the row (%2, &quot;another seven&quot;, &quot;2 face-down cards&quot;).</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>A row&apos;s cards (%1), when the player chose the row to play its top card.</extracomment>
        <translation>%1, sélectionnée</translation>
    </message>
    <message>
        <source>empty, asks for a spit</source>
        <extracomment>An empty draw pile, whose player asks for a spit: both players turn up a card from their draw piles onto the play piles at once, to start a round or when both are stuck.</extracomment>
        <translation>vide, demande un spit</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s), asks for a spit</source>
        <extracomment>The cards of a draw pile, whose player asks for a spit: both players turn up a card from their draw piles onto the play piles at once, to start a round or when both are stuck.</extracomment>
        <translation>
            <numerusform>%n carte, demande un spit</numerusform>
            <numerusform>%n cartes, demande un spit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <extracomment>A play pile&apos;s top card (%1, &quot;9 of clubs&quot;) and the number of its cards.</extracomment>
        <translation>
            <numerusform>%1, %n carte</numerusform>
            <numerusform>%1, %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>Your draw pile: %1</source>
        <extracomment>The listener&apos;s draw pile, his pile of cards face down that he turns a card up from for a spit, and what it holds (%1, &quot;11 cards&quot;, &quot;empty&quot;).</extracomment>
        <translation>Votre pioche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s draw pile: %1</source>
        <extracomment>The computer&apos;s draw pile and what it holds (%1, &quot;11 cards&quot;, &quot;empty&quot;).</extracomment>
        <translation>Pioche de l&apos;ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s draw pile: %2</source>
        <extracomment>A player&apos;s draw pile: %1 his number, %2 what it holds (&quot;11 cards&quot;).</extracomment>
        <translation>Pioche du joueur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Your row %1: %2</source>
        <extracomment>One of the five rows in front of the listener that he plays from: %1 its number, %2 its cards (&quot;7 of hearts on 2 face-down cards&quot;, &quot;empty&quot;).</extracomment>
        <translation>Votre rangée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Computer&apos;s row %1: %2</source>
        <extracomment>One of the computer&apos;s five rows: %1 its number, %2 its cards.</extracomment>
        <translation>Rangée %1 de l&apos;ordinateur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Player %1&apos;s row %2: %3</source>
        <extracomment>One of a player&apos;s five rows: %1 his number, %2 the row&apos;s, %3 its cards.</extracomment>
        <translation>Rangée %2 du joueur %1&#xa0;: %3</translation>
    </message>
    <message>
        <source>Left play pile: %1</source>
        <extracomment>The play pile left of the middle, which both players play onto, and its cards (%1, &quot;9 of clubs, 14 cards&quot;, &quot;empty&quot;).</extracomment>
        <translation>Pile de jeu de gauche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Right play pile: %1</source>
        <extracomment>The play pile right of the middle, which both players play onto, and its cards (%1).</extracomment>
        <translation>Pile de jeu de droite&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. Your rows: 1, %2; 2, %3; 3, %4; 4, %5; 5, %6.</source>
        <extracomment>The listener&apos;s draw pile (%1, &quot;Your draw pile: 11 cards&quot;), then his five rows&apos; cards by their numbers.</extracomment>
        <translation>%1. Vos rangées&#xa0;: 1, %2&#xa0;; 2, %3&#xa0;; 3, %4&#xa0;; 4, %5&#xa0;; 5, %6.</translation>
    </message>
    <message>
        <source>%1. Computer&apos;s rows: 1, %2; 2, %3; 3, %4; 4, %5; 5, %6.</source>
        <extracomment>The computer&apos;s draw pile (%1, &quot;Computer&apos;s draw pile: 11 cards&quot;), then its five rows&apos; cards by their numbers.</extracomment>
        <translation>%1. Rangées de l&apos;ordinateur&#xa0;: 1, %2&#xa0;; 2, %3&#xa0;; 3, %4&#xa0;; 4, %5&#xa0;; 5, %6.</translation>
    </message>
    <message>
        <source>%2. Player %1&apos;s rows: 1, %3; 2, %4; 3, %5; 4, %6; 5, %7.</source>
        <extracomment>A player&apos;s draw pile (%2, &quot;Player 1&apos;s draw pile: 11 cards&quot;), then his five rows&apos; cards by their numbers; %1 his number.</extracomment>
        <translation>%2. Rangées du joueur %1&#xa0;: 1, %3&#xa0;; 2, %4&#xa0;; 3, %5&#xa0;; 4, %6&#xa0;; 5, %7.</translation>
    </message>
    <message>
        <source>Play piles: left, %1; right, %2. %3 %4</source>
        <extracomment>The whole table: the play piles&apos; cards (%1 the left one&apos;s, %2 the right one&apos;s), then each player&apos;s draw pile and rows (%3, %4).</extracomment>
        <translation>Piles de jeu&#xa0;: gauche, %1&#xa0;; droite, %2. %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n card(s) in the rows, %2 in the draw pile</source>
        <extracomment>The cards a player has left: %1 the player (&quot;You&quot;, &quot;Computer&quot;, &quot;Player 1&quot;), %n the cards in his rows, %2 those in his draw pile.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n carte dans les rangées, %2 dans la pioche</numerusform>
            <numerusform>%1&#xa0;: %n cartes dans les rangées, %2 dans la pioche</numerusform>
        </translation>
    </message>
    <message>
        <source>Round %1. %2; %3.</source>
        <extracomment>The round (%1), then the cards each side has left (%2, %3).</extracomment>
        <translation>Manche %1. %2&#xa0;; %3.</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>The cards each side has left (%1, %2), before the first round.</extracomment>
        <translation>%1&#xa0;; %2.</translation>
    </message>
</context>
<context>
    <name>tavik::CodeButton</name>
    <message>
        <source>Copy code %1</source>
        <extracomment>Heard by a screen reader: the status bar&apos;s button that copies the code %1</extracomment>
        <translation>Copier le code %1</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The status bar&apos;s small button once it has copied the host&apos;s code to the clipboard</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Code %1 copied</source>
        <extracomment>Heard by a screen reader once the status bar&apos;s button has copied the code %1</extracomment>
        <translation>Code %1 copié</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <extracomment>The status bar&apos;s small button that copies the code a host tells his friend, who types it to join across the internet; pressed with Alt+Y in every language</extracomment>
        <translation>Copier le code</translation>
    </message>
</context>
<context>
    <name>tavik::FrmDeck</name>
    <message>
        <source>Select a Deck</source>
        <extracomment>The title of the dialog that picks the design on the backs of the cards.</extracomment>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button 81 px wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 81 px wide.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>tavik::FrmHallOfFame</name>
    <message>
        <source>Hall of Fame</source>
        <extracomment>The title of the dialog of the ten best wins against the computer player.</extracomment>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Number of place %1</source>
        <extracomment>What a screen reader says a label of place %1 (1 to 10) holds: its number.</extracomment>
        <translation>Numéro de la place %1</translation>
    </message>
    <message>
        <source>Name of place %1</source>
        <extracomment>What a screen reader says a label of place %1 (1 to 10) holds: the winner&apos;s name.</extracomment>
        <translation>Nom de la place %1</translation>
    </message>
    <message>
        <source>Speed of place %1</source>
        <extracomment>What a screen reader says a label of place %1 (1 to 10) holds: the speed of the computer player the winner beat.</extracomment>
        <translation>Vitesse de la place %1</translation>
    </message>
    <message>
        <source>Rounds of place %1</source>
        <extracomment>What a screen reader says a label of place %1 (1 to 10) holds: the rounds the game took.</extracomment>
        <translation>Manches de la place %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button 97 px wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear...</source>
        <extracomment>A button 97 px wide; it asks twice before it empties the hall of fame.</extracomment>
        <translation>Effacer...</translation>
    </message>
    <message>
        <source>Clear the hall of fame</source>
        <translation>Effacer le Palmarès</translation>
    </message>
    <message>
        <source>Places</source>
        <extracomment>The list of the ten places, as a screen reader names it.</extracomment>
        <translation>Places</translation>
    </message>
</context>
<context>
    <name>tavik::FrmHostGame</name>
    <message>
        <source>Host Game</source>
        <extracomment>The title of the dialog before this machine hosts a game on the local network.</extracomment>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <extracomment>A label 80 px wide before the box of the name the other player sees.</extracomment>
        <translation>Votre &amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <extracomment>A label 80 px wide before the box of the network port to listen on.</extracomment>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The network port to listen on, as a screen reader names its box.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>A button 84 px wide: host the game.</extracomment>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your title and status bar then show the address and code the other player joins with.</source>
        <extracomment>Two lines 265 px wide. Once hosting, the main window&apos;s title and its status bar show the address and a four-digit code, which the other player types on his machine.</extracomment>
        <translation>Le titre et la barre d&apos;état affichent alors l&apos;adresse et le code qui permettent de vous rejoindre.</translation>
    </message>
</context>
<context>
    <name>tavik::FrmHostInternet</name>
    <message>
        <source>Host on the Internet</source>
        <extracomment>The title of the dialog before this machine hosts a game for a friend anywhere.</extracomment>
        <translation>Héberger sur Internet</translation>
    </message>
    <message>
        <source>The server at %1 gives this game a code such as 7-48213. Read it to your friend, who chooses Join with a Code.</source>
        <extracomment>Three lines 265 px wide. %1 is the address of the server that brings the two machines together; 7-48213 is the form of its codes. &quot;Join with a Code&quot; is the command of the Network menu the friend chooses.</extracomment>
        <translation>Le serveur %1 donne à cette partie un code comme 7-48213. Dictez-le à votre ami, qui choisit Rejoindre avec un code.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <extracomment>A label 80 px wide before the box of the name the friend sees.</extracomment>
        <translation>Votre &amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>A button 84 px wide: host the game.</extracomment>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tavik::FrmJoinCode</name>
    <message>
        <source>Join with a Code</source>
        <extracomment>The title of the dialog that joins a friend&apos;s game across the internet; the Network menu&apos;s command of the same name opens it.</extracomment>
        <translation>Rejoindre avec un code</translation>
    </message>
    <message>
        <source>Type the code your friend&apos;s window shows, such as 7-48213.</source>
        <extracomment>Two lines 265 px wide; 7-48213 is the form of the codes.</extracomment>
        <translation>Tapez le code qu&apos;affiche la fenêtre de votre ami, comme 7-48213.</translation>
    </message>
    <message>
        <source>Friend&apos;s &amp;code:</source>
        <extracomment>A label 84 px wide before the box of the code.</extracomment>
        <translation>&amp;Code de l&apos;ami&#xa0;:</translation>
    </message>
    <message>
        <source>Friend&apos;s code</source>
        <translation>Code de l&apos;ami</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <extracomment>A label 84 px wide before the box of the name the friend sees.</extracomment>
        <translation>Votre &amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <extracomment>A button 84 px wide: join the friend&apos;s game.</extracomment>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tavik::FrmJoinGame</name>
    <message>
        <source>Join Game</source>
        <extracomment>The title of the dialog that joins a game another machine of the local network hosts.</extracomment>
        <translation>Rejoindre une partie</translation>
    </message>
    <message>
        <source>Games found on your network</source>
        <translation>Parties trouvées sur votre réseau</translation>
    </message>
    <message>
        <source>&amp;Games found on your network:</source>
        <extracomment>A label 305 px wide over the list of the games hosted on the local network.</extracomment>
        <translation>Parties &amp;trouvées sur votre réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <extracomment>The network address of the machine that hosts the game.</extracomment>
        <translation>Adresse de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;address:</source>
        <extracomment>A label 100 px wide before the box of the hosting machine&apos;s network address.</extracomment>
        <translation>&amp;Adresse de l&apos;hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The network port the host listens on, as a screen reader names its box.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <extracomment>A label 100 px wide before the box of the network port the host listens on.</extracomment>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Host&apos;s code</source>
        <extracomment>The four-digit code the host&apos;s window shows.</extracomment>
        <translation>Code de l&apos;hôte</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;code:</source>
        <extracomment>A label 100 px wide before the box of the four-digit code the host&apos;s window shows.</extracomment>
        <translation>&amp;Code de l&apos;hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <extracomment>A label 100 px wide before the box of the name the host sees.</extracomment>
        <translation>Votre &amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <extracomment>A button 84 px wide: join the chosen game.</extracomment>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <extracomment>A game found on the network: %1 the name of the player who hosts it, %2 his machine&apos;s network address, %3 the port he listens on.</extracomment>
        <translation>%1 (%2, port %3)</translation>
    </message>
</context>
<context>
    <name>tavik::FrmKeys</name>
    <message>
        <source>Keys</source>
        <extracomment>The title of the dialog in which both players&apos; keys are chosen.</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Set to &amp;Default</source>
        <extracomment>A button 97 px wide: every list back to the keys the program starts with.</extracomment>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Keys for Screen &amp;Readers</source>
        <extracomment>A button 193 px wide: keys that a screen reader does not use itself.</extracomment>
        <translation>Touches pour &amp;lecteurs d&apos;écran</translation>
    </message>
    <message>
        <source>Keys that leave a screen reader&apos;s keys alone: Player 1 off the keypad</source>
        <extracomment>What a screen reader says of the button Keys for Screen Readers: Player 1&apos;s keys leave the numeric keypad, which screen readers use.</extracomment>
        <translation>Des touches qui laissent libres celles du lecteur d&apos;écran&#xa0;: le joueur 1 quitte le pavé numérique</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>A button 97 px wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 97 px wide.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>tavik::FrmMain</name>
    <message>
        <source>Un&amp;pause</source>
        <extracomment>Game menu item in place of Pause while the game is stopped: starts it again</extracomment>
        <translation>Re&amp;prendre</translation>
    </message>
</context>
<context>
    <name>tavik::FrmOptions</name>
    <message>
        <source>Options</source>
        <extracomment>The title of the dialog of the game&apos;s options.</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Preview of a row</source>
        <extracomment>A small picture of a row as the gaps below spread it; a row is one of a player&apos;s five piles on the table, face-down cards under face-up ones.</extracomment>
        <translation>Aperçu d&apos;une rangée</translation>
    </message>
    <message>
        <source>Prompt for Save on Exit, Load
and New Game.</source>
        <extracomment>A check box 209 px wide and two lines high, its text broken into two lines. Exit, Load and New Game are commands of the Game menu, before which the program offers to save.</extracomment>
        <translation>Proposer d&apos;enregistrer avant Quitter,
Charger et Nouvelle partie.</translation>
    </message>
    <message>
        <source>Computer Speed</source>
        <extracomment>A heading 97 px wide over the scroll bar of how fast the computer player moves.</extracomment>
        <translation>Vitesse ordinateur</translation>
    </message>
    <message>
        <source>Shuffling</source>
        <extracomment>A heading 81 px wide over the scroll bar of how many times two cards swap places when the cards are shuffled.</extracomment>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Spit Delay</source>
        <extracomment>A check box 209 px wide. A spit turns a card from each player&apos;s draw pile onto the play piles once both have asked for it; the delay counts 3, 2, 1 before it.</extracomment>
        <translation>Délai du spit</translation>
    </message>
    <message>
        <source>Face Down Gap</source>
        <extracomment>A heading 97 px wide over the scroll bar of how far apart the face-down cards of a row are spread.</extracomment>
        <translation>Écart (cachées)</translation>
    </message>
    <message>
        <source>Face Up Gap</source>
        <extracomment>A heading 89 px wide over the scroll bar of how far apart the face-up cards of a row are spread.</extracomment>
        <translation>Écart (visibles)</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>A button 81 px wide that opens the dialog of the players&apos; keys.</extracomment>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>&amp;Deck...</source>
        <extracomment>A button 81 px wide that opens the dialog of the cards&apos; back.</extracomment>
        <translation>&amp;Dos...</translation>
    </message>
    <message>
        <source>&amp;Set Defaults</source>
        <extracomment>A button 81 px wide: every choice of this dialog back to the program&apos;s first start.</extracomment>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button 81 px wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 81 px wide.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <extracomment>A control picture as a screen reader names it: %1 the player, 1 or 2; %2 who plays him (Mouse, Keyboard or Computer).</extracomment>
        <translation>Joueur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Player %1 cursor: %2</source>
        <extracomment>A cursor picture as a screen reader names it: %1 the player, 1 or 2; %2 the colour of the target that shows where his keyboard cursor or mouse pointer is.</extracomment>
        <translation>Curseur du joueur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Said when a click changes both players&apos; control: %1 the clicked picture&apos;s new name (&quot;Player 1: Mouse&quot;), %2 the other picture&apos;s (&quot;Player 2: Keyboard&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>slower</source>
        <extracomment>Small words 60 px wide under the left end of the computer&apos;s speed scroll bar: that way the computer waits longer between its moves.</extracomment>
        <translation>plus lent</translation>
    </message>
    <message>
        <source>faster</source>
        <extracomment>Small words 60 px wide under the right end of the computer&apos;s speed scroll bar.</extracomment>
        <translation>plus rapide</translation>
    </message>
</context>
<context>
    <name>tavik::FrmSaveLoad</name>
    <message>
        <source>Save Game</source>
        <extracomment>The title of the dialog in which a game is saved into one of ten slots.</extracomment>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The title of the dialog in which a saved game is loaded from one of ten slots.</extracomment>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Game Name</source>
        <extracomment>A heading 305 px wide over the saved game&apos;s name.</extracomment>
        <translation>Nom de la partie</translation>
    </message>
    <message>
        <source>Player 1 (Bottom)</source>
        <extracomment>A heading 145 px wide over the name of the player who plays from the bottom of the table.</extracomment>
        <translation>Joueur 1 (en bas)</translation>
    </message>
    <message>
        <source>Player 2 (Top)</source>
        <extracomment>A heading 145 px wide over the name of the player who plays from the top of the table.</extracomment>
        <translation>Joueur 2 (en haut)</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>A heading only 49 px wide over the round the game was saved in.</extracomment>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <extracomment>A heading 105 px wide over which player, 1 or 2, the computer played.</extracomment>
        <translation>Joueur ordinateur</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A heading only 41 px wide over the computer player&apos;s speed, 0 to 999.</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Date saved</source>
        <extracomment>A heading 105 px wide over the date the game was saved.</extracomment>
        <translation>Enregistrée le</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>A button 97 px wide that empties the selected slot.</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button 97 px wide that saves the game into the selected slot.</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>A button 97 px wide that loads the game of the selected slot.</extracomment>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 97 px wide.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>- INVALID OR NO SAVED GAME -</source>
        <extracomment>Shown, greyed, in the box of the game&apos;s name (305 px wide) when the selected slot holds no game, or one that cannot be read.</extracomment>
        <translation>- PARTIE INVALIDE OU AUCUNE PARTIE ENREGISTRÉE -</translation>
    </message>
</context>
<context>
    <name>tavik::FrmWhoPlays</name>
    <message>
        <source>Who plays?</source>
        <extracomment>The title of the short dialog of who plays, shown at the first start and by Game, New Game...</extracomment>
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Against the computer</source>
        <extracomment>A choice of the Who plays? dialog: one player against the computer player.</extracomment>
        <translation>&amp;Contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Two players at this computer</source>
        <extracomment>A choice of the Who plays? dialog: two people at one computer, one with the mouse and one with the keyboard, or both with the keyboard.</extracomment>
        <translation>&amp;Deux joueurs sur cet ordinateur</translation>
    </message>
    <message>
        <source>Across the &amp;network</source>
        <extracomment>A choice of the Who plays? dialog: a game with a player at another computer; the Network menu opens after it, to host or to join a game.</extracomment>
        <translation>En ré&amp;seau</translation>
    </message>
    <message>
        <source>Then choose in the Network menu to host a game or to join one</source>
        <extracomment>The tip of the choice Across the network.</extracomment>
        <translation>Choisissez ensuite dans le menu Réseau d&apos;héberger une partie ou d&apos;en rejoindre une</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button of the Who plays? dialog.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button of the Who plays? dialog: closes it, changing nothing.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>tavik::HelpWindow</name>
    <message>
        <source>Tavik Spit Help</source>
        <extracomment>The help window&apos;s title</extracomment>
        <translation>Aide de Tavik Spit</translation>
    </message>
    <message>
        <source>Help navigation</source>
        <extracomment>Heard by a screen reader: the help window&apos;s bar of Back, Forward and Home</extracomment>
        <translation>Navigation dans l&apos;aide</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button, as a web browser&apos;s: the page shown before</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button, as a web browser&apos;s</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The help window&apos;s button, as a web browser&apos;s: the help&apos;s first page</extracomment>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The help window&apos;s command of Escape: closes the window</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>Heard by a screen reader: the help window&apos;s page</extracomment>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>tavik::NetworkPlay</name>
    <message>
        <source>Tavik Spit - %1</source>
        <extracomment>The window&apos;s title during a network game: the program&apos;s name, and %1 how the game stands</extracomment>
        <translation>Tavik Spit - %1</translation>
    </message>
    <message>
        <source>Playing with %1</source>
        <extracomment>In the window&apos;s title: %1 is the other player&apos;s name</extracomment>
        <translation>Partie avec %1</translation>
    </message>
    <message>
        <source>Hosting on %1, port %2, code %3</source>
        <extracomment>In the window&apos;s title while the host waits for a player on his network: where to join, and %3 the four digits the player types to be let in</extracomment>
        <translation>Partie hébergée sur %1, port %2, code %3</translation>
    </message>
</context>
<context>
    <name>tavik::StatusPanel</name>
    <message>
        <source>What the game waits for</source>
        <extracomment>Heard by a screen reader: the status bar&apos;s first line, which says what the game waits for</extracomment>
        <translation>Ce qu&apos;attend le jeu</translation>
    </message>
    <message>
        <source>The round and the cards left</source>
        <extracomment>Heard by a screen reader: the status bar&apos;s second line, with the round&apos;s number and how many cards each player has left</extracomment>
        <translation>La manche et les cartes restantes</translation>
    </message>
</context>
<context>
    <name>tavik::VoiceThread</name>
    <message>
        <source>The speech engine does not answer: the game is not spoken until it answers again</source>
        <translation>Le moteur de synthèse vocale ne répond pas&#xa0;: la partie n&apos;est plus lue à voix haute jusqu&apos;à ce qu&apos;il réponde de nouveau</translation>
    </message>
</context>
<context>
    <name>tavik::net::InternetMeeting</name>
    <message>
        <source>no answer</source>
        <extracomment>Why the rendezvous server, which gives the code of a game across the internet, did not answer: it said nothing in time</extracomment>
        <translation>pas de réponse</translation>
    </message>
</context>
<context>
    <name>tavik::net::MailboxClient</name>
    <message>
        <source>the server closed the connection</source>
        <extracomment>Why the rendezvous server, which gives the code of a game across the internet, did not answer</extracomment>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>the server sent a message that could not be read</source>
        <extracomment>Why the rendezvous server, which gives the code of a game across the internet, did not answer</extracomment>
        <translation>le serveur a envoyé un message illisible</translation>
    </message>
</context>
<context>
    <name>tavik::net::RelayLine</name>
    <message>
        <source>the relay did not join the two players in time</source>
        <extracomment>Why a game across the internet found no line: the relay is the server that passes on what the two machines send each other</extracomment>
        <translation>le relais n&apos;a pas réuni les deux joueurs à temps</translation>
    </message>
    <message>
        <source>the relay did not answer</source>
        <extracomment>Why a game across the internet found no line: the relay is the server that passes on what the two machines send each other</extracomment>
        <translation>le relais n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the relay refused: %1</source>
        <extracomment>Why a game across the internet found no line: %1 is the relay server&apos;s own answer</extracomment>
        <translation>le relais a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the relay: %1</source>
        <extracomment>Why a game across the internet found no line: %1 is the system&apos;s reason, such as &quot;Connection refused&quot;</extracomment>
        <translation>le relais&#xa0;: %1</translation>
    </message>
</context>
</TS>
