<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>empty</source>
        <extracomment>A play pile with no card.</extracomment>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1: %2 turned up</source>
        <extracomment>%1 the row&apos;s number, %2 the card (&quot;6 of diamonds&quot;) the listener turned up there.</extracomment>
        <translation>Reihe %1: %2 aufgedeckt</translation>
    </message>
    <message>
        <source>Row %1 selected: %2</source>
        <extracomment>%1 the row&apos;s number, %2 its top card, which the listener chose to play.</extracomment>
        <translation>Reihe %1 ausgewählt: %2</translation>
    </message>
    <message>
        <source>Row %1 no longer selected</source>
        <extracomment>%1 the row&apos;s number.</extracomment>
        <translation>Reihe %1 nicht mehr ausgewählt</translation>
    </message>
    <message>
        <source>%1 from row %2 moves to empty row %3</source>
        <extracomment>%1 the card (&quot;7 of hearts&quot;), %2 and %3 the rows&apos; numbers.</extracomment>
        <translation>%1 aus Reihe %2 wandert in die leere Reihe %3</translation>
    </message>
    <message>
        <source>%1 from row %2 joins row %3</source>
        <extracomment>%1 the card (&quot;7 of hearts&quot;), %2 and %3 the rows&apos; numbers; it lies on the cards of its rank there.</extracomment>
        <translation>%1 aus Reihe %2 kommt auf Reihe %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cards from row %1 move to empty row %2</source>
        <extracomment>%n the cards, 2 or more; %1 and %2 the rows&apos; numbers.</extracomment>
        <translation>
            <numerusform>%n Karte aus Reihe %1 wandert in die leere Reihe %2</numerusform>
            <numerusform>%n Karten aus Reihe %1 wandern in die leere Reihe %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards from row %1 join row %2</source>
        <extracomment>%n the cards, 2 or more; %1 and %2 the rows&apos; numbers; they lie on the cards of their rank there.</extracomment>
        <translation>
            <numerusform>%n Karte aus Reihe %1 kommt auf Reihe %2</numerusform>
            <numerusform>%n Karten aus Reihe %1 kommen auf Reihe %2</numerusform>
        </translation>
    </message>
    <message>
        <source>You play %1 on the left pile</source>
        <extracomment>%1 the card (&quot;7 of clubs&quot;) the listener played.</extracomment>
        <translation>Sie legen %1 auf den linken Stapel</translation>
    </message>
    <message>
        <source>%1 plays %2 on the left pile</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %2 the card he played.</extracomment>
        <translation>%1 legt %2 auf den linken Stapel</translation>
    </message>
    <message>
        <source>You play %1 on the right pile</source>
        <extracomment>%1 the card (&quot;7 of clubs&quot;) the listener played.</extracomment>
        <translation>Sie legen %1 auf den rechten Stapel</translation>
    </message>
    <message>
        <source>%1 plays %2 on the right pile</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %2 the card he played.</extracomment>
        <translation>%1 legt %2 auf den rechten Stapel</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The game was paused.</extracomment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Play goes on</source>
        <extracomment>The game goes on after a pause.</extracomment>
        <translation>Es geht weiter</translation>
    </message>
    <message>
        <source>%1 asks for a spit</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;).</extracomment>
        <translation>%1 verlangt einen Spit</translation>
    </message>
    <message>
        <source>Spit in %1</source>
        <extracomment>The count down to a spit begins, %1 3, 2 or 1: then both players turn up a card from their draw piles onto the play piles at once.</extracomment>
        <translation>Spit in %1</translation>
    </message>
    <message>
        <source>%1 on the left pile</source>
        <extracomment>A card a spit turned up (%1, &quot;5 of diamonds&quot;), and the play pile it went to.</extracomment>
        <translation>%1 auf dem linken Stapel</translation>
    </message>
    <message>
        <source>%1 on the right pile</source>
        <extracomment>A card a spit turned up (%1, &quot;5 of diamonds&quot;), and the play pile it went to.</extracomment>
        <translation>%1 auf dem rechten Stapel</translation>
    </message>
    <message>
        <source>Spit: %1</source>
        <extracomment>The cards a spit turned up (%1, &quot;5 of diamonds on the right pile, queen of hearts on the left pile&quot;): both players turn up a card from their draw piles onto the play piles at once.</extracomment>
        <translation>Spit: %1</translation>
    </message>
    <message>
        <source>You win round %1</source>
        <extracomment>%1 the round the listener won.</extracomment>
        <translation>Sie gewinnen Runde %1</translation>
    </message>
    <message>
        <source>%1 wins round %2</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %2 the round he won.</extracomment>
        <translation>%1 gewinnt Runde %2</translation>
    </message>
    <message>
        <source>You win round %1. Pick a play pile, fewer cards are better: left, %2; right, %3</source>
        <extracomment>%1 the round the listener won; he takes one of the play piles into his draw pile. %2 the left pile&apos;s cards (&quot;1 card&quot;, &quot;empty&quot;), %3 the right one&apos;s.</extracomment>
        <translation>Sie gewinnen Runde %1. Wählen Sie einen Ablagestapel, weniger Karten sind besser: links, %2; rechts, %3</translation>
    </message>
    <message>
        <source>%1 wins round %2 and picks a play pile: left, %3; right, %4</source>
        <extracomment>%1 the player (&quot;Player 2&quot;), %2 the round he won; he takes one of the play piles into his draw pile. %3 the left pile&apos;s cards (&quot;1 card&quot;, &quot;empty&quot;), %4 the right one&apos;s.</extracomment>
        <translation>%1 gewinnt Runde %2 und wählt einen Ablagestapel: links, %3; rechts, %4</translation>
    </message>
    <message>
        <source>You take the empty left pile</source>
        <extracomment>The round&apos;s winner takes a play pile with no card.</extracomment>
        <translation>Sie nehmen den leeren linken Stapel</translation>
    </message>
    <message>
        <source>%1 takes the empty left pile</source>
        <extracomment>%1 the round&apos;s winner (&quot;Player 1&quot;), who takes a play pile with no card.</extracomment>
        <translation>%1 nimmt den leeren linken Stapel</translation>
    </message>
    <message>
        <source>You take the empty right pile</source>
        <extracomment>The round&apos;s winner takes a play pile with no card.</extracomment>
        <translation>Sie nehmen den leeren rechten Stapel</translation>
    </message>
    <message>
        <source>%1 takes the empty right pile</source>
        <extracomment>%1 the round&apos;s winner (&quot;Player 1&quot;), who takes a play pile with no card.</extracomment>
        <translation>%1 nimmt den leeren rechten Stapel</translation>
    </message>
    <message numerus="yes">
        <source>You take the left pile, %n card(s)</source>
        <extracomment>The round&apos;s winner takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>Sie nehmen den linken Stapel, %n Karte</numerusform>
            <numerusform>Sie nehmen den linken Stapel, %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes the left pile, %n card(s)</source>
        <extracomment>%1 the round&apos;s winner (&quot;Computer&quot;), who takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>%1 nimmt den linken Stapel, %n Karte</numerusform>
            <numerusform>%1 nimmt den linken Stapel, %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You take the right pile, %n card(s)</source>
        <extracomment>The round&apos;s winner takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>Sie nehmen den rechten Stapel, %n Karte</numerusform>
            <numerusform>Sie nehmen den rechten Stapel, %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes the right pile, %n card(s)</source>
        <extracomment>%1 the round&apos;s winner (&quot;Computer&quot;), who takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>%1 nimmt den rechten Stapel, %n Karte</numerusform>
            <numerusform>%1 nimmt den rechten Stapel, %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>New game dealt. Ask for a spit to start</source>
        <extracomment>The cards of a new game were dealt; a spit, both players turning up a card from their draw piles onto the play piles at once, starts its first round.</extracomment>
        <translation>Neues Spiel ausgeteilt. Verlangen Sie einen Spit, um zu beginnen</translation>
    </message>
    <message>
        <source>Round %1 dealt. Ask for a spit to start it</source>
        <extracomment>%1 the round, dealt; a spit, both players turning up a card from their draw piles onto the play piles at once, starts it.</extracomment>
        <translation>Runde %1 ausgeteilt. Verlangen Sie einen Spit, um sie zu beginnen</translation>
    </message>
    <message numerus="yes">
        <source>You win the game after %n round(s)</source>
        <extracomment>%n the rounds the game took.</extracomment>
        <translation>
            <numerusform>Sie gewinnen das Spiel nach %n Runde</numerusform>
            <numerusform>Sie gewinnen das Spiel nach %n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the game after %n round(s)</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %n the rounds the game took.</extracomment>
        <translation>
            <numerusform>%1 gewinnt das Spiel nach %n Runde</numerusform>
            <numerusform>%1 gewinnt das Spiel nach %n Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>A draw: both draw piles ran out</source>
        <extracomment>The game ends without a winner: neither player has a card left to turn up for a spit.</extracomment>
        <translation>Unentschieden: Beide Nachziehstapel sind leer</translation>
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
        <translation>Kartenrücken %1</translation>
    </message>
    <message>
        <source>Card backs</source>
        <extracomment>The deck dialog&apos;s grid of the twelve card backs, as a screen reader names it.</extracomment>
        <translation>Kartenrücken</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Tavik Spit, a game of Spit for two players at one computer or across
two machines. Started without options it opens the card table.</source>
        <extracomment>The start of --help&apos;s text; Spit is the card game&apos;s name. Lines fit a terminal&apos;s 80 columns</extracomment>
        <translation>Tavik Spit, das Kartenspiel Spit für zwei Spieler an einem Computer oder an
zwei Rechnern. Ohne Optionen gestartet, öffnet es den Kartentisch.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <extracomment>--help&apos;s line for -h, --help</extracomment>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Hosts and announces network games on &lt;address&gt; only (a numeric address of this machine, such as 127.0.0.1), not on all its networks.</source>
        <extracomment>--help&apos;s line of --listen; &lt;address&gt; is the value&apos;s name, as --help shows it after the option</extracomment>
        <translation>Bietet Netzwerkspiele nur unter &lt;adresse&gt; an (einer numerischen Adresse dieses Rechners, etwa 127.0.0.1) und macht sie nur dort bekannt, nicht in allen seinen Netzwerken.</translation>
    </message>
    <message>
        <source>address</source>
        <extracomment>The value&apos;s name of --listen, shown in --help as &quot;--listen &lt;address&gt;&quot;</extracomment>
        <translation>adresse</translation>
    </message>
    <message>
        <source>Speaks &lt;code&gt; (such as de, fr or es) rather than the desktop&apos;s language; English where there is no translation.</source>
        <extracomment>--help&apos;s line of --language; &lt;code&gt; is the value&apos;s name, as --help shows it after the option</extracomment>
        <translation>Spricht &lt;code&gt; (etwa de, fr oder es) statt der Sprache des Desktops; Englisch, wo es keine Übersetzung gibt.</translation>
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
        <translation>tavik-spit: %1
„tavik-spit --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>tavik-spit: &apos;%1&apos; is not a numeric address for --listen
Try &apos;tavik-spit --help&apos; for more information.
</source>
        <extracomment>%1: the address given to --listen. tavik-spit is the command&apos;s name</extracomment>
        <translation>tavik-spit: „%1“ ist keine numerische Adresse für --listen
„tavik-spit --help“ liefert weitere Informationen.
</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Game menu item</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Game menu item: stops the running game; Un&amp;pause stands in its place while it is stopped</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Save Game...</source>
        <extracomment>Game menu item</extracomment>
        <translation>Spiel &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Load Game...</source>
        <extracomment>Game menu item: carries on with a saved game</extracomment>
        <translation>Spiel &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame...</source>
        <extracomment>Game menu item: the ten best wins against the computer</extracomment>
        <translation>&amp;Ruhmeshalle...</translation>
    </message>
    <message>
        <source>&amp;Deck...</source>
        <extracomment>Game menu item: chooses the picture on the backs of the cards</extracomment>
        <translation>&amp;Kartenrücken...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <extracomment>Game menu item</extracomment>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>Game menu item: chooses the keys each player plays with</extracomment>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Game menu item: ends the program</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <extracomment>View menu item with a check mark: shows the status bar below the table</extracomment>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Zoom Cards to Window</source>
        <extracomment>View menu item with a check mark: the cards grow and shrink with the window</extracomment>
        <translation>&amp;Karten an Fenster anpassen</translation>
    </message>
    <message>
        <source>Spea&amp;k the Game</source>
        <extracomment>View menu item with a check mark: the desktop&apos;s speech says aloud what happens in the game</extracomment>
        <translation>Spiel &amp;vorlesen</translation>
    </message>
    <message>
        <source>&amp;Repeat Last Announcement</source>
        <extracomment>View menu item: says again what the game last said aloud</extracomment>
        <translation>Letzte Ansage &amp;wiederholen</translation>
    </message>
    <message>
        <source>Say the &amp;Table</source>
        <extracomment>View menu item: says aloud the cards that lie face up on the table</extracomment>
        <translation>&amp;Tisch ansagen</translation>
    </message>
    <message>
        <source>Say the &amp;Cards Left</source>
        <extracomment>View menu item: says aloud how many cards each player has left</extracomment>
        <translation>&amp;Restkarten ansagen</translation>
    </message>
    <message>
        <source>&amp;Host Game...</source>
        <extracomment>Network menu item: offers a game to a player on the same network</extracomment>
        <translation>Spiel &amp;anbieten...</translation>
    </message>
    <message>
        <source>&amp;Join Game...</source>
        <extracomment>Network menu item: joins a game hosted on the same network</extracomment>
        <translation>Spiel &amp;beitreten...</translation>
    </message>
    <message>
        <source>Host on the &amp;Internet...</source>
        <extracomment>Network menu item: offers a game to a friend across the internet, under a code to tell him</extracomment>
        <translation>Im &amp;Internet anbieten...</translation>
    </message>
    <message>
        <source>Join with a &amp;Code...</source>
        <extracomment>Network menu item: joins a friend&apos;s game across the internet by the code his window shows</extracomment>
        <translation>Mit &amp;Code beitreten...</translation>
    </message>
    <message>
        <source>&amp;Leave Network Game</source>
        <extracomment>Network menu item: ends the game with the other machine</extracomment>
        <translation>Netzwerkspiel &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <extracomment>Help menu item: opens the help&apos;s pages</extracomment>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>Help menu item: the program&apos;s version and who made it</extracomment>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Ne&amp;w Game...</source>
        <extracomment>Game menu item: asks who plays (against the computer, two players at this computer or across the network), then starts that game</extracomment>
        <translation>N&amp;eues Spiel...</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>It&apos;s a draw.</source>
        <extracomment>The message box when a game ends with neither player left with cards</extracomment>
        <translation>Unentschieden.</translation>
    </message>
    <message>
        <source>Losers</source>
        <extracomment>The title of that message box: both players lost</extracomment>
        <translation>Verlierer</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <extracomment>The title of the message box that names the game&apos;s winner</extracomment>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>The game you are about to load has different computer player settings.
Do you want to change them to comply with the save game?

Click &apos;Yes&apos; to change settings and load game.
Click &apos;No&apos; to load the game and keep current control settings.
Click &apos;Cancel&apos; to return to load game screen.</source>
        <extracomment>A question when a saved game is loaded whose players are controlled otherwise (mouse, keyboard, computer) than the current settings say; the three buttons are Yes, No, Cancel</extracomment>
        <translation>Das Spiel, das Sie laden möchten, hat andere Einstellungen für den Computerspieler.
Möchten Sie sie an das gespeicherte Spiel anpassen?

Klicken Sie auf „Ja“, um die Einstellungen zu ändern und das Spiel zu laden.
Klicken Sie auf „Nein“, um das Spiel zu laden und die aktuellen Einstellungen zu behalten.
Klicken Sie auf „Abbrechen“, um zum Laden zurückzukehren.</translation>
    </message>
    <message>
        <source>Change control settings?</source>
        <extracomment>The title of that question</extracomment>
        <translation>Steuerung ändern?</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where a player sits at the table: Player 1 at the bottom</extracomment>
        <translation>unten</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>Where a player sits at the table: Player 2 at the top</extracomment>
        <translation>oben</translation>
    </message>
    <message numerus="yes">
        <source>Player %1 (%2) is the winner after %n rounds!</source>
        <extracomment>The message box at the end of a game: %1 the player&apos;s number, %2 his side (Bottom or Top). English says &quot;rounds&quot; whatever the count</extracomment>
        <translation>
            <numerusform>Spieler %1 (%2) gewinnt nach %n Runde!</numerusform>
            <numerusform>Spieler %1 (%2) gewinnt nach %n Runden!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmAbout</name>
    <message>
        <source>Idea (to design computer program):</source>
        <translation>Idee (für ein Computerprogramm):</translation>
    </message>
    <message>
        <source>Grandpa Tavik</source>
        <translation>Opa Tavik</translation>
    </message>
    <message>
        <source>Cool picture of me:</source>
        <extracomment>&quot;Me&quot; is the old card player of the portrait beside the credits, who talks when clicked.</extracomment>
        <translation>Cooles Bild von mir:</translation>
    </message>
    <message>
        <source>Cousin Ilse&apos;s sketchbook</source>
        <translation>Cousine Ilses Skizzenbuch</translation>
    </message>
    <message>
        <source>Motivation:</source>
        <translation>Motivation:</translation>
    </message>
    <message>
        <source>Rainy Sunday afternoons</source>
        <translation>Verregnete Sonntagnachmittage</translation>
    </message>
    <message>
        <source>Thanks for the computer &amp; compiler:</source>
        <extracomment>&quot;&amp;&quot; is a plain &quot;and&quot; here, no shortcut letter.</extracomment>
        <translation>Danke für Computer &amp; Compiler:</translation>
    </message>
    <message>
        <source>Aunt Mirela &amp; Uncle Bo</source>
        <extracomment>&quot;&amp;&quot; is a plain &quot;and&quot; here, no shortcut letter.</extracomment>
        <translation>Tante Mirela &amp; Onkel Bo</translation>
    </message>
    <message>
        <source>All the boring stuff:</source>
        <translation>Der ganze langweilige Rest:</translation>
    </message>
    <message>
        <source>Tavik Software</source>
        <extracomment>The maker&apos;s name, as in the copyright line.</extracomment>
        <translation>Tavik Software</translation>
    </message>
    <message>
        <source>About Tavik Spit</source>
        <extracomment>The about box&apos;s title; Tavik Spit is the program&apos;s name.</extracomment>
        <translation>Über Tavik Spit</translation>
    </message>
    <message>
        <source>Portrait frame</source>
        <translation>Porträtrahmen</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>A drawing of an old card player in a bowler hat</source>
        <translation>Eine Zeichnung eines alten Kartenspielers mit Melone</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>A heading 235 px wide, over the version number.</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Legal Copyright</source>
        <extracomment>A heading 235 px wide, over the copyright line.</extracomment>
        <translation>Urheberrecht</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tavik Software</source>
        <extracomment>One line 219 px wide; Tavik Software is the maker&apos;s name.</extracomment>
        <translation>Copyright © 2026 Tavik Software</translation>
    </message>
    <message>
        <source>Credits</source>
        <extracomment>A heading 235 px wide, over the credits.</extracomment>
        <translation>Mitwirkende</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A column header 57 px wide, over the speed of the computer player each winner beat.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Rounds</source>
        <extracomment>A column header 57 px wide, over the rounds each won game took.</extracomment>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>A place of the hall of fame, 1 to 10, as a screen reader names it.</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Place %1: empty</source>
        <extracomment>A screen reader&apos;s words for an empty place of the hall of fame, 1 to 10.</extracomment>
        <translation>Platz %1: leer</translation>
    </message>
    <message numerus="yes">
        <source>Place %1: %2, speed %3, %n round(s)</source>
        <extracomment>A screen reader&apos;s words for a place of the hall of fame: %1 the place (1 to 10), %2 the winner&apos;s name, %3 the speed of the computer player he beat, %n the rounds the game took.</extracomment>
        <translation>
            <numerusform>Platz %1: %2, Tempo %3, %n Runde</numerusform>
            <numerusform>Platz %1: %2, Tempo %3, %n Runden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmKeys</name>
    <message>
        <source>Left</source>
        <extracomment>A row label 73 px wide: the key that moves a player&apos;s keyboard cursor left.</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A row label 73 px wide: the key that moves a player&apos;s keyboard cursor right.</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>A row label 73 px wide: the key that moves a player&apos;s keyboard cursor up.</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>A row label 73 px wide: the key that moves a player&apos;s keyboard cursor down.</extracomment>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>A row label 73 px wide: the key that acts on the pile under a player&apos;s cursor, as a click does.</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Draw Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s draw pile, his face-down pile, which turns a card onto a play pile at each spit.</extracomment>
        <translation>Ziehstapel</translation>
    </message>
    <message>
        <source>Row 1 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s first row, the leftmost of his five piles of face-down cards under a face-up one.</extracomment>
        <translation>Reihe 1</translation>
    </message>
    <message>
        <source>Row 2 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s second row.</extracomment>
        <translation>Reihe 2</translation>
    </message>
    <message>
        <source>Row 3 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s third row.</extracomment>
        <translation>Reihe 3</translation>
    </message>
    <message>
        <source>Row 4 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s fourth row.</extracomment>
        <translation>Reihe 4</translation>
    </message>
    <message>
        <source>Row 5 Pile</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to the player&apos;s fifth row.</extracomment>
        <translation>Reihe 5</translation>
    </message>
    <message>
        <source>Play Pile 1</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to play pile 1, the face-up pile in the middle that Player 1&apos;s spits feed and both players play onto.</extracomment>
        <translation>Ablagestapel 1</translation>
    </message>
    <message>
        <source>Play Pile 2</source>
        <extracomment>A row label 73 px wide: the key that takes the cursor to play pile 2, fed by Player 2&apos;s spits.</extracomment>
        <translation>Ablagestapel 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>A column header 121 px wide over the key lists of the player at the bottom of the table.</extracomment>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>A column header 121 px wide over the key lists of the player at the top of the table.</extracomment>
        <translation>Spieler 2</translation>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a player and an action</comment>
        <extracomment>A key list as a screen reader names it: %1 the player (&quot;Player 1&quot;), %2 the action (&quot;Left&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>FrmOptions</name>
    <message>
        <source>Player %1</source>
        <extracomment>A heading 65 px wide over a player&apos;s pictures; Player 1 plays from the bottom of the table, Player 2 from the top.</extracomment>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>FrmWhoPlays</name>
    <message>
        <source>The computer moves every %1 seconds.</source>
        <extracomment>Under the speed choices of the Who plays? dialog: %1 the seconds between two of the computer player&apos;s moves, &quot;6&quot; or &quot;3.5&quot;.</extracomment>
        <translation>Der Computer zieht alle %1 Sekunden.</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <extracomment>The computer player&apos;s speeds in the Who plays? dialog, slowest first, each a choice 62 px wide: a move every 6 seconds</extracomment>
        <translation>&amp;Ruhig</translation>
    </message>
    <message>
        <source>St&amp;eady</source>
        <extracomment>a move every 3.5 seconds</extracomment>
        <translation>M&amp;ittel</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <extracomment>a move every 2 seconds</extracomment>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <extracomment>a move every half second</extracomment>
        <translation>&amp;Profi</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>Mr Anonymous!</source>
        <extracomment>The name the hall of fame gives a winner who gives none.</extracomment>
        <translation>Herr Anonym!</translation>
    </message>
</context>
<context>
    <name>InternetMessages</name>
    <message>
        <source>Internet Game</source>
        <extracomment>Title of the message boxes about a game across the internet</extracomment>
        <translation>Internetspiel</translation>
    </message>
    <message>
        <source>Asking the server at %1 for a code...</source>
        <extracomment>Status bar and title while the host waits for the code to tell his friend: %1 the server&apos;s name</extracomment>
        <translation>Code wird beim Server %1 angefordert...</translation>
    </message>
    <message>
        <source>Waiting for a friend to join: code %1</source>
        <extracomment>Status bar and title while the host waits: %1 the code his friend types to join, such as 7-48213</extracomment>
        <translation>Warten, bis ein Freund beitritt: Code %1</translation>
    </message>
    <message>
        <source>Someone tried a wrong code: the code is now %1</source>
        <extracomment>Status bar and title while the host waits: %1 the new code his friend types to join</extracomment>
        <translation>Jemand hat einen falschen Code versucht: Der Code ist jetzt %1</translation>
    </message>
    <message>
        <source>Joining your friend&apos;s game...</source>
        <extracomment>Status bar of the friend who joins by a code, until the host&apos;s game takes him</extracomment>
        <translation>Beitritt zum Spiel Ihres Freundes...</translation>
    </message>
    <message>
        <source>Connected directly</source>
        <extracomment>Status bar for a moment once a game across the internet has its line: the two machines reach each other without a server between them</extracomment>
        <translation>Direkt verbunden</translation>
    </message>
    <message>
        <source>Connected through the relay</source>
        <extracomment>Status bar for a moment once a game across the internet has its line: the relay server passes on what the two machines send each other</extracomment>
        <translation>Über den Relay-Server verbunden</translation>
    </message>
    <message>
        <source>Playing with %1, connected directly</source>
        <extracomment>In the window&apos;s title: %1 the other player&apos;s name; the two machines reach each other without a server between them</extracomment>
        <translation>Spiel mit %1, direkt verbunden</translation>
    </message>
    <message>
        <source>Playing with %1, connected through the relay</source>
        <extracomment>In the window&apos;s title: %1 the other player&apos;s name; the relay server passes on what the two machines send each other</extracomment>
        <translation>Spiel mit %1, über den Relay-Server verbunden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code.
A code is a number, a dash and five digits, such as 7-48213: type it as your friend&apos;s window shows it.</source>
        <extracomment>%1: what the player typed as his friend&apos;s code</extracomment>
        <translation>„%1“ ist kein Code.
Ein Code besteht aus einer Zahl, einem Bindestrich und fünf Ziffern, etwa 7-48213: Geben Sie ihn so ein, wie ihn das Fenster Ihres Freundes zeigt.</translation>
    </message>
    <message>
        <source>No game waits under code %1.
The code may be mistyped, or no longer valid: ask your friend for the code their window shows now.</source>
        <extracomment>%1: the code the player typed</extracomment>
        <translation>Unter dem Code %1 wartet kein Spiel.
Der Code ist vielleicht falsch eingegeben oder nicht mehr gültig: Fragen Sie Ihren Freund nach dem Code, den sein Fenster jetzt zeigt.</translation>
    </message>
    <message>
        <source>Code %1 does not match your friend&apos;s game.
The code is used up: your friend&apos;s window now shows a new one. Join again with that.</source>
        <extracomment>%1: the code the player typed</extracomment>
        <translation>Der Code %1 passt nicht zum Spiel Ihres Freundes.
Der Code ist verbraucht: Das Fenster Ihres Freundes zeigt jetzt einen neuen. Treten Sie mit diesem erneut bei.</translation>
    </message>
    <message>
        <source>Your friend&apos;s game did not answer: it may have been closed, or have stopped hosting.
Ask your friend to host again, and join with the new code.</source>
        <translation>Das Spiel Ihres Freundes hat nicht geantwortet: Vielleicht wurde es geschlossen oder wird nicht mehr angeboten.
Bitten Sie Ihren Freund, es erneut anzubieten, und treten Sie mit dem neuen Code bei.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer (%2).
Check the connection to the internet, or the server named in the settings.</source>
        <extracomment>%1: the server&apos;s name; %2: why, such as &quot;no answer&quot; or the system&apos;s reason</extracomment>
        <translation>Der Server %1 hat nicht geantwortet (%2).
Prüfen Sie die Verbindung zum Internet oder den in den Einstellungen genannten Server.</translation>
    </message>
    <message numerus="yes">
        <source>Nobody joined with code %1 within %n minute(s), and it is no longer valid.
Host on the Internet again for a new code.</source>
        <extracomment>%1: the host&apos;s code. Host on the Internet is the Network menu&apos;s item</extracomment>
        <translation>
            <numerusform>Mit dem Code %1 ist innerhalb von %n Minute niemand beigetreten, und er ist nicht mehr gültig.
Wählen Sie erneut Im Internet anbieten, um einen neuen Code zu erhalten.</numerusform>
            <numerusform>Mit dem Code %1 ist innerhalb von %n Minuten niemand beigetreten, und er ist nicht mehr gültig.
Wählen Sie erneut Im Internet anbieten, um einen neuen Code zu erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your friend&apos;s game could not reach this one.
The relay at %1 could not be reached, and no direct way between the two machines worked.</source>
        <extracomment>%1: the relay server&apos;s address; the relay passes on what the two machines send each other</extracomment>
        <translation>Das Spiel Ihres Freundes konnte dieses Spiel nicht erreichen.
Der Relay-Server %1 war nicht erreichbar, und kein direkter Weg zwischen den beiden Rechnern hat funktioniert.</translation>
    </message>
    <message>
        <source>Your friend&apos;s game could not be reached.
The relay at %1 could not be reached, and no direct way between the two machines worked.</source>
        <extracomment>%1: the relay server&apos;s address; the relay passes on what the two machines send each other</extracomment>
        <translation>Das Spiel Ihres Freundes war nicht erreichbar.
Der Relay-Server %1 war nicht erreichbar, und kein direkter Weg zwischen den beiden Rechnern hat funktioniert.</translation>
    </message>
    <message>
        <source>Your friend runs an older Tavik Spit, which cannot play with this Tavik Spit %1.
Both players need the same version.</source>
        <extracomment>%1: this program&apos;s version</extracomment>
        <translation>Ihr Freund verwendet ein älteres Tavik Spit, das nicht mit diesem Tavik Spit %1 spielen kann.
Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>Your friend runs Tavik Spit %1, which cannot play with this Tavik Spit %2.
Both players need the same version.</source>
        <extracomment>%1: the friend&apos;s version; %2: this program&apos;s</extracomment>
        <translation>Ihr Freund verwendet Tavik Spit %1, das nicht mit diesem Tavik Spit %2 spielen kann.
Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>Your friend&apos;s game already has two players.</source>
        <translation>Das Spiel Ihres Freundes hat schon zwei Spieler.</translation>
    </message>
    <message>
        <source>Your friend&apos;s game closed the connection before the game began.</source>
        <translation>Das Spiel Ihres Freundes hat die Verbindung geschlossen, bevor das Spiel begann.</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Left Arrow</source>
        <extracomment>A key of the keyboard, as the keys dialog and the status bar name it.</extracomment>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>Space Bar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Strg</translation>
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
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Pause/Break</source>
        <translation>Pause/Untbr</translation>
    </message>
    <message>
        <source>Back Space</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Numpad /</source>
        <extracomment>A key of the numeric keypad, as the keys dialog and the status bar name it.</extracomment>
        <translation>Ziffernblock /</translation>
    </message>
    <message>
        <source>Numpad *</source>
        <translation>Ziffernblock *</translation>
    </message>
    <message>
        <source>Numpad -</source>
        <translation>Ziffernblock -</translation>
    </message>
    <message>
        <source>Numpad +</source>
        <translation>Ziffernblock +</translation>
    </message>
    <message>
        <source>Numpad .</source>
        <translation>Ziffernblock ,</translation>
    </message>
    <message>
        <source>Numpad 0</source>
        <translation>Ziffernblock 0</translation>
    </message>
    <message>
        <source>Numpad 1</source>
        <translation>Ziffernblock 1</translation>
    </message>
    <message>
        <source>Numpad 2</source>
        <translation>Ziffernblock 2</translation>
    </message>
    <message>
        <source>Numpad 3</source>
        <translation>Ziffernblock 3</translation>
    </message>
    <message>
        <source>Numpad 4</source>
        <translation>Ziffernblock 4</translation>
    </message>
    <message>
        <source>Numpad 5</source>
        <translation>Ziffernblock 5</translation>
    </message>
    <message>
        <source>Numpad 6</source>
        <translation>Ziffernblock 6</translation>
    </message>
    <message>
        <source>Numpad 7</source>
        <translation>Ziffernblock 7</translation>
    </message>
    <message>
        <source>Numpad 8</source>
        <translation>Ziffernblock 8</translation>
    </message>
    <message>
        <source>Numpad 9</source>
        <translation>Ziffernblock 9</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu bar title: the menu of the game&apos;s commands. The letter after &amp; opens it with Alt: not R, T or C, which are Alt keys of View commands</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu bar title: the menu of what the window shows and says aloud. The letter after &amp; opens it with Alt: not R, T or C, which are Alt keys of View commands</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <extracomment>Menu bar title: the menu of games across two machines. The letter after &amp; opens it with Alt: not R, T or C, which are Alt keys of View commands</extracomment>
        <translation>&amp;Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu bar title. The letter after &amp; opens it with Alt: not R, T or C, which are Alt keys of View commands</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Tavik Spit is already running.</source>
        <translation>Tavik Spit läuft bereits.</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Message box title</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The card dimensions (%1,%2) returned by &apos;Cards32.dll&apos; are invalid (they are too small).
Try replacing the card DLL file (Cards32.dll), Sorry :(</source>
        <extracomment>%1, %2: the width and the height of a card in pixels, as the card library gave them</extracomment>
        <translation>Die von „Cards32.dll“ gelieferten Kartenmaße (%1,%2) sind ungültig (sie sind zu klein).
Versuchen Sie, die Karten-DLL-Datei (Cards32.dll) zu ersetzen. Tut uns leid :(</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the hall of fame?</source>
        <extracomment>The hall of fame: the ten best wins against the computer</extracomment>
        <translation>Möchten Sie die Ruhmeshalle wirklich leeren?</translation>
    </message>
    <message>
        <source>Clear hall of fame</source>
        <extracomment>Message box title</extracomment>
        <translation>Ruhmeshalle leeren</translation>
    </message>
    <message>
        <source>Are you really sure?!</source>
        <extracomment>Asked after &quot;Are you sure you want to clear the hall of fame?&quot; was answered Yes</extracomment>
        <translation>Sind Sie ganz sicher?!</translation>
    </message>
    <message>
        <source>Clear hall of fame!</source>
        <extracomment>Message box title of the second question before the hall of fame is cleared</extracomment>
        <translation>Ruhmeshalle leeren!</translation>
    </message>
    <message>
        <source>The hall of fame could not be saved: the settings file cannot be written.
The new entry is shown until Tavik Spit is closed, and it is saved with the next entry if the file can be written by then.</source>
        <translation>Die Ruhmeshalle konnte nicht gespeichert werden: Die Einstellungsdatei lässt sich nicht schreiben.
Der neue Eintrag wird angezeigt, bis Tavik Spit geschlossen wird, und mit dem nächsten Eintrag gespeichert, wenn sich die Datei bis dahin schreiben lässt.</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <extracomment>Message box title</extracomment>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>The hall of fame could not be cleared: the settings file cannot be written.
It keeps its entries.</source>
        <translation>Die Ruhmeshalle konnte nicht geleert werden: Die Einstellungsdatei lässt sich nicht schreiben.
Sie behält ihre Einträge.</translation>
    </message>
    <message>
        <source>Please enter your name.</source>
        <extracomment>Asked of the winner of a game against the computer, for his place in the hall of fame</extracomment>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>There is a game in progress, do you want to save?

Click &apos;Yes&apos; to save and start a new game.
Click &apos;No&apos; to start a new game without save.
Click &apos;Cancel&apos; to cancel new game.</source>
        <extracomment>&apos;Yes&apos;, &apos;No&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Es läuft gerade ein Spiel. Möchten Sie es speichern?

Klicken Sie auf „Ja“, um zu speichern und ein neues Spiel zu beginnen.
Klicken Sie auf „Nein“, um ohne Speichern ein neues Spiel zu beginnen.
Klicken Sie auf „Abbrechen“, um kein neues Spiel zu beginnen.</translation>
    </message>
    <message>
        <source>Save Game?</source>
        <extracomment>Message box title</extracomment>
        <translation>Spiel speichern?</translation>
    </message>
    <message>
        <source>Joining a network game will end the current one.
Do you want to save the current game first?

Click &apos;Yes&apos; to save the game then join.
Click &apos;No&apos; to join without saving.
Click &apos;Cancel&apos; to continue the current game.</source>
        <extracomment>&apos;Yes&apos;, &apos;No&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Wenn Sie einem Netzwerkspiel beitreten, endet das laufende Spiel.
Möchten Sie das laufende Spiel vorher speichern?

Klicken Sie auf „Ja“, um das Spiel zu speichern und dann beizutreten.
Klicken Sie auf „Nein“, um ohne Speichern beizutreten.
Klicken Sie auf „Abbrechen“, um das laufende Spiel fortzusetzen.</translation>
    </message>
    <message>
        <source>Loading a game will end the current one.
Do you want to save the current game first?

Click &apos;Yes&apos; to save the game then load a game.
Click &apos;No&apos; to load a game without saving.
Click &apos;Cancel&apos; to continue the current game.</source>
        <extracomment>&apos;Yes&apos;, &apos;No&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Wenn Sie ein Spiel laden, endet das laufende Spiel.
Möchten Sie das laufende Spiel vorher speichern?

Klicken Sie auf „Ja“, um das Spiel zu speichern und dann ein Spiel zu laden.
Klicken Sie auf „Nein“, um ohne Speichern ein Spiel zu laden.
Klicken Sie auf „Abbrechen“, um das laufende Spiel fortzusetzen.</translation>
    </message>
    <message>
        <source>There is currently a game in progress.
Do you want to save the game before exiting?

Click &apos;Yes&apos; to save then exit.
Click &apos;No&apos; to exit without saving.
Click &apos;Cancel&apos; to continue game.</source>
        <extracomment>&apos;Yes&apos;, &apos;No&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Es läuft gerade ein Spiel.
Möchten Sie das Spiel vor dem Beenden speichern?

Klicken Sie auf „Ja“, um zu speichern und dann zu beenden.
Klicken Sie auf „Nein“, um ohne Speichern zu beenden.
Klicken Sie auf „Abbrechen“, um das Spiel fortzusetzen.</translation>
    </message>
    <message>
        <source>Please select a pile first.</source>
        <extracomment>A save asked for while the winner of a round has yet to choose one of the two piles in the middle of the table, which both players play on, to take for the next round</extracomment>
        <translation>Bitte wählen Sie zuerst einen Stapel.</translation>
    </message>
    <message>
        <source>Cant save yet</source>
        <extracomment>Message box title: the game cannot be saved yet</extracomment>
        <translation>Speichern noch nicht möglich</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected game?</source>
        <extracomment>Asked before a saved game is deleted</extracomment>
        <translation>Möchten Sie das ausgewählte Spiel wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <extracomment>Message box title</extracomment>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>The game could not be saved: the settings file cannot be written.
Check that the disk is not full and that no other program holds the file, then try again.</source>
        <translation>Das Spiel konnte nicht gespeichert werden: Die Einstellungsdatei lässt sich nicht schreiben.
Prüfen Sie, dass der Datenträger nicht voll ist und kein anderes Programm die Datei belegt, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <extracomment>Message box title</extracomment>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The game could not be deleted: the settings file cannot be written.
Check that the disk is not full and that no other program holds the file, then try again.</source>
        <extracomment>A saved game that could not be deleted</extracomment>
        <translation>Das Spiel konnte nicht gelöscht werden: Die Einstellungsdatei lässt sich nicht schreiben.
Prüfen Sie, dass der Datenträger nicht voll ist und kein anderes Programm die Datei belegt, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <extracomment>Message box title</extracomment>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your changes could not be saved, so nothing has been changed.
The disk may be full, or the settings file may not be writable.</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden, daher wurde nichts geändert.
Vielleicht ist der Datenträger voll, oder die Einstellungsdatei ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>There are duplicate key assignments.
Continue anyway?

Click &apos;OK&apos; to use current keys.
Click &apos;Cancel&apos; to edit keys.</source>
        <extracomment>Two of the players&apos; keys are the same. &apos;OK&apos; and &apos;Cancel&apos; are the box&apos;s buttons: name them as they are named on them</extracomment>
        <translation>Einige Tasten sind doppelt zugewiesen.
Trotzdem fortfahren?

Klicken Sie auf „OK“, um die aktuellen Tasten zu verwenden.
Klicken Sie auf „Abbrechen“, um die Tasten zu bearbeiten.</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <extracomment>Message box title</extracomment>
        <translation>WARNUNG!</translation>
    </message>
    <message>
        <source>The new keys could not be stored, so the keys have not been changed.
Check that the settings file can be written, then try again.</source>
        <extracomment>The keys the players play with</extracomment>
        <translation>Die neuen Tasten konnten nicht gespeichert werden, daher wurden die Tasten nicht geändert.
Prüfen Sie, ob sich die Einstellungsdatei schreiben lässt, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Message box title: the keys the players play with</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Whoooo, I&apos;m talking to you from beyond the grave!

Sorry, didn&apos;t mean to scare you. :)</source>
        <extracomment>A joke: said when the portrait in the About box is clicked</extracomment>
        <translation>Huuuu, ich spreche aus dem Jenseits zu Ihnen!

Verzeihung, ich wollte Sie nicht erschrecken. :)</translation>
    </message>
</context>
<context>
    <name>NetworkMessages</name>
    <message>
        <source>Network Game</source>
        <extracomment>Title of the message boxes about a game across the network</extracomment>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>a message that could not be read</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>eine unlesbare Nachricht</translation>
    </message>
    <message>
        <source>a message at a moment it has no place</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>eine Nachricht zu einem Zeitpunkt, zu dem sie nicht passt</translation>
    </message>
    <message>
        <source>a move for the other player</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>einen Zug für den anderen Spieler</translation>
    </message>
    <message>
        <source>a message that was too long</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>eine zu lange Nachricht</translation>
    </message>
    <message>
        <source>a message that was altered, repeated or out of order on the way</source>
        <extracomment>What one program sent the other, closing their network game: &quot;... sent it %2.&quot;</extracomment>
        <translation>eine Nachricht, die unterwegs verändert, wiederholt oder in falscher Reihenfolge zugestellt wurde</translation>
    </message>
    <message>
        <source>The host at %1, port %2 did not take that code.
Type the four digits the host&apos;s window shows, and join again.</source>
        <extracomment>%1, %2: the address and port asked for; the code is the four digits of the host&apos;s window</extracomment>
        <translation>Der Gastgeber unter %1, Port %2 hat diesen Code nicht angenommen.
Geben Sie die vier Ziffern ein, die das Fenster des Gastgebers zeigt, und treten Sie erneut bei.</translation>
    </message>
    <message>
        <source>The host at %1, port %2 runs an older Tavik Spit, which cannot play with this Tavik Spit %3.
Both players need the same version.</source>
        <extracomment>%1, %2: the address and port asked for; %3: this program&apos;s version</extracomment>
        <translation>Der Gastgeber unter %1, Port %2 verwendet ein älteres Tavik Spit, das nicht mit diesem Tavik Spit %3 spielen kann.
Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>The host at %1, port %2 runs Tavik Spit %3, which cannot play with this Tavik Spit %4.
Both players need the same version.</source>
        <extracomment>%1, %2: the address and port asked for; %3: the host&apos;s version; %4: this program&apos;s</extracomment>
        <translation>Der Gastgeber unter %1, Port %2 verwendet Tavik Spit %3, das nicht mit diesem Tavik Spit %4 spielen kann.
Beide Spieler brauchen dieselbe Version.</translation>
    </message>
    <message>
        <source>The game at %1, port %2 already has two players.</source>
        <extracomment>%1, %2: the address and port asked for</extracomment>
        <translation>Das Spiel unter %1, Port %2 hat schon zwei Spieler.</translation>
    </message>
    <message>
        <source>No game is hosted at %1, port %2: the machine refused the connection.
Check the address and the port.</source>
        <extracomment>%1, %2: the address and port asked for</extracomment>
        <translation>Unter %1, Port %2 wird kein Spiel angeboten: Der Rechner hat die Verbindung abgelehnt.
Prüfen Sie Adresse und Port.</translation>
    </message>
    <message>
        <source>%1, port %2 cannot be reached.
Check the address, and that both machines are on the same network.</source>
        <extracomment>%1, %2: the address and port asked for</extracomment>
        <translation>%1, Port %2 ist nicht erreichbar.
Prüfen Sie die Adresse und ob beide Rechner im selben Netzwerk sind.</translation>
    </message>
    <message>
        <source>The host at %1, port %2 closed the connection before the game began.</source>
        <extracomment>%1, %2: the address and port asked for</extracomment>
        <translation>Der Gastgeber unter %1, Port %2 hat die Verbindung geschlossen, bevor das Spiel begann.</translation>
    </message>
    <message>
        <source>%1 left the network game.</source>
        <extracomment>%1: the guest&apos;s name</extracomment>
        <translation>%1 hat das Netzwerkspiel verlassen.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1: the host&apos;s name</extracomment>
        <translation>%1 hat das Netzwerkspiel beendet.</translation>
    </message>
    <message>
        <source>%1&apos;s program closed the network game: this program sent it %2.</source>
        <extracomment>%1: the other player&apos;s name; %2: what was wrong, such as &quot;a message that could not be read&quot;</extracomment>
        <translation>Das Programm von %1 hat das Netzwerkspiel geschlossen: Dieses Programm hat ihm %2 geschickt.</translation>
    </message>
    <message>
        <source>The network game with %1 was closed: %1&apos;s program sent %2.</source>
        <extracomment>%1: the other player&apos;s name; %2: what was wrong, such as &quot;a message that could not be read&quot;</extracomment>
        <translation>Das Netzwerkspiel mit %1 wurde geschlossen: Das Programm von %1 hat %2 geschickt.</translation>
    </message>
    <message>
        <source>A game cannot be hosted on port %1: %2</source>
        <extracomment>%1: the port asked for; %2: the system&apos;s reason</extracomment>
        <translation>Auf Port %1 kann kein Spiel angeboten werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an address.
Type the host&apos;s address as its window shows it, such as 192.168.1.20.</source>
        <extracomment>%1: what the player typed as the host&apos;s address</extracomment>
        <translation>„%1“ ist keine Adresse.
Geben Sie die Adresse des Gastgebers so ein, wie sein Fenster sie zeigt, etwa 192.168.1.20.</translation>
    </message>
    <message>
        <source>Waiting for a player to join (%1:%2, code %3)</source>
        <extracomment>Status bar while the host waits: %1:%2 the address and port to join, %3 the four digits the player types to be let in</extracomment>
        <translation>Warten auf einen Mitspieler (%1:%2, Code %3)</translation>
    </message>
    <message>
        <source>Playing with %1 across the network: %1 starts each game (%2)</source>
        <extracomment>Status bar of the guest between games: %1 the host&apos;s name, %2 the New Game key</extracomment>
        <translation>Netzwerkspiel mit %1: %1 startet jedes Spiel (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Someone tried a wrong code %n time(s): the code is now %1</source>
        <extracomment>Status bar while the host waits: the four digits a player types to be let in changed</extracomment>
        <translation>
            <numerusform>Jemand hat %n-mal einen falschen Code versucht: Der Code ist jetzt %1</numerusform>
            <numerusform>Jemand hat %n-mal einen falschen Code versucht: Der Code ist jetzt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Too many connections at once: new ones wait a moment</source>
        <extracomment>Status bar of the host for a moment, when the machine ran short of open connections</extracomment>
        <translation>Zu viele Verbindungen auf einmal: Neue warten einen Moment</translation>
    </message>
    <message>
        <source>&amp;Wait for %1 to come back</source>
        <extracomment>A button of the question when the guest has left: %1 his name. The game stays paused and is hosted again, so that he can join it once more.</extracomment>
        <translation>Auf Rückkehr von %1 &amp;warten</translation>
    </message>
    <message>
        <source>&amp;Play on against the computer</source>
        <extracomment>A button of the question when the guest has left: the computer takes his seat.</extracomment>
        <translation>&amp;Gegen den Computer weiterspielen</translation>
    </message>
    <message>
        <source>&amp;End the game</source>
        <extracomment>A button of the question when the guest has left.</extracomment>
        <translation>Spiel &amp;beenden</translation>
    </message>
    <message>
        <source>%1 left. The game is paused.</source>
        <extracomment>%1 the guest&apos;s name; the buttons below say what can be done</extracomment>
        <translation>%1 ist gegangen. Das Spiel ist angehalten.</translation>
    </message>
    <message>
        <source>Connection to %1 lost: waiting for %1 to come back (%2 s)</source>
        <extracomment>Status bar and title while the other machine is silent: %1 the other player&apos;s name, %2 the seconds since that machine was last heard</extracomment>
        <translation>Verbindung zu %1 unterbrochen: Warten auf die Rückkehr von %1 (%2 s)</translation>
    </message>
</context>
<context>
    <name>NetworkSettings</name>
    <message>
        <source>Player</source>
        <extracomment>The name a network player goes by, which the other side sees too, when he gave none and his login name cannot be shown.</extracomment>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <source>Mouse</source>
        <extracomment>Who plays a side: the mouse. A label 65 px wide under the player&apos;s control picture.</extracomment>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Who plays a side: his keys of the shared keyboard. A label 65 px wide under the player&apos;s control picture.</extracomment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Who plays a side: the computer player. A label 65 px wide under the player&apos;s control picture.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The colour of a player&apos;s cursor picture, the target that shows where he points.</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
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
        <translation>%1 (%2 Sek.)</translation>
    </message>
    <message>
        <source>Don&apos;t shuffle</source>
        <extracomment>The shuffle makes no swaps: the cards are dealt in order.</extracomment>
        <translation>Nicht mischen</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>How many times two cards swap places when the cards are shuffled, 1 to 1000. English says &quot;times&quot; for 1 too.</extracomment>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>No gap</source>
        <extracomment>How far apart the cards of a row are spread: not at all, each covers the one under it.</extracomment>
        <translation>Kein Abstand</translation>
    </message>
    <message>
        <source>Whole card</source>
        <extracomment>How far apart the cards of a row are spread: a whole card&apos;s height.</extracomment>
        <translation>Ganze Karte</translation>
    </message>
    <message>
        <source>%1 of a card</source>
        <extracomment>How far apart the cards of a row are spread: %1 a part of a card&apos;s height, such as 0.17.</extracomment>
        <translation>%1 Kartenhöhe</translation>
    </message>
    <message>
        <source>Player %1: %2. Click for %3</source>
        <extracomment>The tip of a player&apos;s control picture: %1 the player, 1 or 2; %2 who plays him now; %3 who plays him after a click (Mouse, Keyboard or Computer).</extracomment>
        <translation>Spieler %1: %2. Ein Klick wählt %3</translation>
    </message>
    <message>
        <source>Player %1: %2. Click for %3; Player %4 changes to %5</source>
        <extracomment>The tip of a player&apos;s control picture when a click changes the other player too: %1 the player, 1 or 2; %2 who plays him now; %3 who plays him after a click; %4 the other player; %5 who plays the other player after it.</extracomment>
        <translation>Spieler %1: %2. Ein Klick wählt %3; Spieler %4 wechselt zu %5</translation>
    </message>
    <message>
        <source>Player %1&apos;s cursor: %2. Click for %3</source>
        <extracomment>The tip of a player&apos;s cursor picture: %1 the player, 1 or 2; %2 its colour now; %3 its colour after a click.</extracomment>
        <translation>Cursor von Spieler %1: %2. Ein Klick wählt %3</translation>
    </message>
    <message>
        <source>A row at these gaps: a face-down card, then two face-up cards. The gap bars change it</source>
        <extracomment>The tip of the picture of a row. A row is one of a player&apos;s five piles on the table; the gap bars are the scroll bars Face Down Gap and Face Up Gap.</extracomment>
        <translation>Eine Reihe mit diesen Abständen: eine verdeckte Karte, dann zwei offene Karten. Die Abstandsregler ändern sie</translation>
    </message>
    <message>
        <source>&amp;Match my speed</source>
        <extracomment>A check box: the computer player&apos;s speed follows the player&apos;s results, round by round, so that a beginner and an expert both get a close game. M is its Alt letter.</extracomment>
        <translation>Tempo an &amp;mich anpassen</translation>
    </message>
    <message>
        <source>The computer&apos;s speed follows your results, round by round</source>
        <extracomment>The tip of the check box Match my speed.</extracomment>
        <translation>Das Tempo des Computers folgt Runde für Runde Ihren Ergebnissen</translation>
    </message>
</context>
<context>
    <name>PreviewPicture</name>
    <message>
        <source>Preview of the saved game&apos;s table</source>
        <extracomment>A miniature of the table of the selected slot&apos;s saved game, as a screen reader names it.</extracomment>
        <translation>Vorschau auf den Tisch des gespeicherten Spiels</translation>
    </message>
</context>
<context>
    <name>RoundWonWords</name>
    <message>
        <source>You win round %1: pick a play pile</source>
        <extracomment>Large over the table when the reader has emptied his rows: %1 the round. He now takes one of the two play piles in the middle into his draw pile.</extracomment>
        <translation>Sie gewinnen Runde %1: Wählen Sie einen Ablagestapel</translation>
    </message>
    <message>
        <source>The computer wins round %1</source>
        <extracomment>Large over the table when the computer player has won a round: %1 the round.</extracomment>
        <translation>Der Computer gewinnt Runde %1</translation>
    </message>
    <message>
        <source>%1 wins round %2</source>
        <extracomment>Large over the table when the player at the other machine has won a round: %1 his name, %2 the round. He now picks one of the play piles.</extracomment>
        <translation>%1 gewinnt Runde %2</translation>
    </message>
    <message>
        <source>Player %1 wins round %2: pick a play pile</source>
        <extracomment>Large over the table when one of two people at one computer has won a round: %1 his number (1 at the bottom, 2 at the top), %2 the round. He now takes one of the two play piles in the middle into his draw pile.</extracomment>
        <translation>Spieler %1 gewinnt Runde %2: Wählen Sie einen Ablagestapel</translation>
    </message>
</context>
<context>
    <name>SavedNames</name>
    <message>
        <source>Save Game %1</source>
        <extracomment>The name the save dialog offers for a game in slot %1 (1 to 10), in a box 305 px wide.</extracomment>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The name the save dialog offers for the computer player, in a box 145 px wide.</extracomment>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>SlotButton</name>
    <message>
        <source>Game %1</source>
        <extracomment>A button 129 px wide that selects slot %1 (1 to 10) of the saved games.</extracomment>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Game %1: invalid or no saved game</source>
        <extracomment>A slot button as a screen reader names it: slot %1 (1 to 10) holds no game, or one that cannot be read.</extracomment>
        <translation>Spiel %1: ungültig oder kein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>Game %1: round %2</source>
        <extracomment>A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the round the game was saved in.</extracomment>
        <translation>Spiel %1: Runde %2</translation>
    </message>
    <message>
        <source>Game %1: round %2, saved %3</source>
        <extracomment>A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the round the game was saved in, %3 the date it was saved.</extracomment>
        <translation>Spiel %1: Runde %2, gespeichert am %3</translation>
    </message>
    <message>
        <source>Game %1: %2, round %3</source>
        <extracomment>A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the game&apos;s name, %3 the round it was saved in.</extracomment>
        <translation>Spiel %1: %2, Runde %3</translation>
    </message>
    <message>
        <source>Game %1: %2, round %3, saved %4</source>
        <extracomment>A slot button as a screen reader names it: %1 the slot (1 to 10), %2 the game&apos;s name, %3 the round it was saved in, %4 the date it was saved.</extracomment>
        <translation>Spiel %1: %2, Runde %3, gespeichert am %4</translation>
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
        <translation>B</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The queen as the status bar shows a card&apos;s rank, in one or two characters.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The king as the status bar shows a card&apos;s rank, in one or two characters.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>Player 1 (Bottom)</source>
        <extracomment>A player by his number and the side of the table he sits on, nearest the screen&apos;s bottom edge.</extracomment>
        <translation>Spieler 1 (unten)</translation>
    </message>
    <message>
        <source>Player 2 (Top)</source>
        <extracomment>A player by his number and the side of the table he sits on, nearest the screen&apos;s top edge.</extracomment>
        <translation>Spieler 2 (oben)</translation>
    </message>
    <message>
        <source>your draw pile (left)</source>
        <extracomment>The player&apos;s own pile of cards, face down, that a card is turned up from for a spit, at the left end of the middle row.</extracomment>
        <translation>Ihren Nachziehstapel (links)</translation>
    </message>
    <message>
        <source>your draw pile (right)</source>
        <extracomment>The player&apos;s own pile of cards, face down, that a card is turned up from for a spit, at the right end of the middle row.</extracomment>
        <translation>Ihren Nachziehstapel (rechts)</translation>
    </message>
    <message>
        <source>an unnamed key</source>
        <extracomment>A key the keys dialog has no name for, where the status bar names a key.</extracomment>
        <translation>eine unbenannte Taste</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A key named by its one character, a letter, a digit or a punctuation mark: &quot;Q&quot;, &quot;;&quot;.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <extracomment>Two keys pressed one after the other: &quot;Tab, then Space&quot;.</extracomment>
        <translation>%1, dann %2</translation>
    </message>
    <message>
        <source>Press %1 for a new game</source>
        <extracomment>%1 the key of Game &gt; New.</extracomment>
        <translation>Drücken Sie %1 für ein neues Spiel</translation>
    </message>
    <message>
        <source>Press %1 for a new game. Alone? Options (%2) lets the computer play</source>
        <extracomment>%1 the key of Game &gt; New, %2 the key of the options, where a player chooses who plays with what.</extracomment>
        <translation>Drücken Sie %1 für ein neues Spiel. Allein? Unter Optionen (%2) spielt der Computer mit</translation>
    </message>
    <message>
        <source>Press %1 for a new game against the computer</source>
        <extracomment>%1 the key of Game &gt; New.</extracomment>
        <translation>Drücken Sie %1 für ein neues Spiel gegen den Computer</translation>
    </message>
    <message>
        <source>mouse</source>
        <extracomment>What a player plays with, after his name in the status bar: &quot;Player 1 (Bottom): mouse&quot;.</extracomment>
        <translation>Maus</translation>
    </message>
    <message>
        <source>keyboard</source>
        <extracomment>What a player plays with, after his name in the status bar: &quot;Player 1 (Bottom): keyboard&quot;.</extracomment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>computer</source>
        <extracomment>Who plays a side, after its player&apos;s name in the status bar: &quot;Player 2 (Top): computer&quot;.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An instruction to one of two players at one machine: %1 the player (&quot;Player 2 (Top)&quot;), %2 what he does (&quot;click your draw pile (left)&quot;).
----------
A player and what he plays with, in the status bar before the first game: %1 the player (&quot;Player 1 (Bottom)&quot;), %2 &quot;mouse&quot;, &quot;keyboard&quot; or &quot;computer&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 won the game after %n round(s). %2</source>
        <extracomment>%1 the player (&quot;The computer&quot;, &quot;Player 1 (Bottom)&quot;, a name), %n the rounds the game took, %2 what comes next (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>
            <numerusform>%1 hat das Spiel nach %n Runde gewonnen. %2</numerusform>
            <numerusform>%1 hat das Spiel nach %n Runden gewonnen. %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 won the round: pick a play pile (click one); fewer cards are better</source>
        <extracomment>%1 the player (&quot;Player 1 (Bottom)&quot;). The play piles are the two piles in the middle of the table that both players play their cards onto; the winner of a round takes one of them.</extracomment>
        <translation>%1 hat die Runde gewonnen: Wählen Sie einen Ablagestapel (klicken Sie auf einen); weniger Karten sind besser</translation>
    </message>
    <message>
        <source>%1 won the round: pick a play pile (%2 right or %3 left, then %4); fewer cards are better</source>
        <extracomment>%1 the player; %2, %3 and %4 keys: %2 moves to the right play pile, %3 to the left one, %4 picks it.</extracomment>
        <translation>%1 hat die Runde gewonnen: Wählen Sie einen Ablagestapel (%2 rechts oder %3 links, dann %4); weniger Karten sind besser</translation>
    </message>
    <message>
        <source>Both ask for a spit to start round %1: %2</source>
        <extracomment>%1 the round, %2 how the player who reads asks for a spit (&quot;click your draw pile (right)&quot;).</extracomment>
        <translation>Für Runde %1 verlangen beide einen Spit: %2</translation>
    </message>
    <message>
        <source>Play a card one above or below a play pile&apos;s top card; stuck? Ask for a spit</source>
        <extracomment>The play piles are the two piles in the middle of the table that both players play onto; a spit, both turning up a card from their draw piles onto them at once, starts play again when both are stuck.</extracomment>
        <translation>Legen Sie eine Karte einen Rang über oder unter der obersten Karte eines Ablagestapels ab; kein Zug mehr? Verlangen Sie einen Spit</translation>
    </message>
    <message>
        <source>Play a card one above or below a play pile&apos;s top card; stuck? Click %1 for a spit</source>
        <extracomment>%1 where the player clicks (&quot;your draw pile (right)&quot;).</extracomment>
        <translation>Legen Sie eine Karte einen Rang über oder unter der obersten Karte eines Ablagestapels ab; kein Zug mehr? Klicken Sie für einen Spit auf %1</translation>
    </message>
    <message>
        <source>Play a card one above or below a play pile&apos;s top card; stuck? Ask for a spit (%1)</source>
        <extracomment>%1 the keys the player presses (&quot;Tab, then Space&quot;).</extracomment>
        <translation>Legen Sie eine Karte einen Rang über oder unter der obersten Karte eines Ablagestapels ab; kein Zug mehr? Verlangen Sie einen Spit (%1)</translation>
    </message>
    <message>
        <source>A draw: both draw piles ran out. %1</source>
        <extracomment>The game ends without a winner: neither player has a card left to turn up for a spit. %1 the sentence that tells the key for a new game (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>Unentschieden: Beide Nachziehstapel sind leer. %1</translation>
    </message>
    <message>
        <source>Paused. Press %1 to play on</source>
        <extracomment>%1 the key of Game &gt; Pause.</extracomment>
        <translation>Angehalten. Drücken Sie %1, um weiterzuspielen</translation>
    </message>
    <message>
        <source>Spit in %1</source>
        <extracomment>The count down to a spit, %1 3, 2 or 1: then both players turn up a card from their draw piles onto the play piles at once.</extracomment>
        <translation>Spit in %1</translation>
    </message>
    <message>
        <source>Dealing the cards</source>
        <translation>Die Karten werden ausgeteilt</translation>
    </message>
    <message>
        <source>%1 won the round. Gathering the cards</source>
        <extracomment>%1 the player. The played cards go back to the players&apos; draw piles.</extracomment>
        <translation>%1 hat die Runde gewonnen. Die Karten werden eingesammelt</translation>
    </message>
    <message>
        <source>%1: %2 does not go on %3 or %4 (only on %5 or %6)</source>
        <extracomment>%1 the player; %2 the rank of his card, %3 and %4 those of the play piles&apos; top cards, %5 and %6 the ranks it would go on: &quot;7 does not go on J or 3 (only on 6 or 8)&quot;.</extracomment>
        <translation>%1: %2 passt nicht auf %3 oder %4 (nur auf %5 oder %6)</translation>
    </message>
    <message>
        <source>%1: %2 does not go on %3 (only on %4 or %5)</source>
        <extracomment>%1 the player; %2 the rank of his card, %3 that of the play pile&apos;s top card, %4 and %5 the ranks it would go on: &quot;7 does not go on J (only on 6 or 8)&quot;.</extracomment>
        <translation>%1: %2 passt nicht auf %3 (nur auf %4 oder %5)</translation>
    </message>
    <message>
        <source>%1: choose a card of your rows first, then the play pile</source>
        <extracomment>%1 the player. His rows are the five piles in front of him that he plays from.</extracomment>
        <translation>%1: Wählen Sie zuerst eine Karte aus Ihren Reihen, dann den Ablagestapel</translation>
    </message>
    <message>
        <source>%1: that play pile is empty until a spit</source>
        <extracomment>%1 the player.</extracomment>
        <translation>%1: Dieser Ablagestapel bleibt bis zu einem Spit leer</translation>
    </message>
    <message>
        <source>%1 was faster to the left pile</source>
        <extracomment>%1 the other player, whose card reached the left play pile first in a network game.</extracomment>
        <translation>%1 war schneller am linken Stapel</translation>
    </message>
    <message>
        <source>%1 was faster to the right pile</source>
        <extracomment>%1 the other player, whose card reached the right play pile first in a network game.</extracomment>
        <translation>%1 war schneller am rechten Stapel</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Round %1 won by %2</source>
        <extracomment>%1 the round, %2 the player who won it.</extracomment>
        <translation>Runde %1 ging an %2</translation>
    </message>
    <message>
        <source>Round %1 over</source>
        <extracomment>A game loaded between rounds, whose last round&apos;s winner is not known.</extracomment>
        <translation>Runde %1 vorbei</translation>
    </message>
    <message>
        <source>%1: draw pile %2, rows %3</source>
        <extracomment>%1 the player, %2 the cards in his draw pile, %3 those in his rows (the five piles in front of him that he plays from).</extracomment>
        <translation>%1: Nachziehstapel %2, Reihen %3</translation>
    </message>
    <message>
        <source>Play piles: left %1, right %2</source>
        <extracomment>The cards in the two piles in the middle that both players play onto: %1 the left one, %2 the right one.</extracomment>
        <translation>Ablagestapel: links %1, rechts %2</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The computer</source>
        <extracomment>The computer player as the subject of a sentence: &quot;The computer won the round&quot;.</extracomment>
        <translation>Der Computer</translation>
    </message>
    <message>
        <source>you</source>
        <extracomment>The player who reads the status bar, after a verb: &quot;Round 2 won by you&quot;.</extracomment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>the computer</source>
        <extracomment>The computer player after a verb: &quot;Round 2 won by the computer&quot;.</extracomment>
        <translation>den Computer</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player by his number alone: &quot;That is Player 2&apos;s draw pile&quot;.</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the status bar names it in &quot;press Space&quot;.</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>click %1</source>
        <extracomment>How a player asks for a spit: %1 where he clicks (&quot;your draw pile (right)&quot;).</extracomment>
        <translation>Klicken Sie auf %1</translation>
    </message>
    <message>
        <source>press %1</source>
        <extracomment>How a player asks for a spit: %1 the keys he presses (&quot;Tab, then Space&quot;).</extracomment>
        <translation>Drücken Sie %1</translation>
    </message>
    <message>
        <source>the computer&apos;s speed was changed after the first spit</source>
        <extracomment>Why a game does not count for the hall of fame.</extracomment>
        <translation>das Tempo des Computers wurde nach dem ersten Spit geändert</translation>
    </message>
    <message>
        <source>who plays was changed during the game</source>
        <extracomment>Why a game does not count for the hall of fame.</extracomment>
        <translation>während des Spiels wurde geändert, wer spielt</translation>
    </message>
    <message>
        <source>it was loaded from a saved game that did not count, or with other computer settings</source>
        <extracomment>Why a game does not count for the hall of fame.</extracomment>
        <translation>es wurde aus einem gespeicherten Spiel geladen, das nicht zählte, oder mit anderen Computereinstellungen</translation>
    </message>
    <message>
        <source>Not entered in the hall of fame: %1. %2</source>
        <extracomment>%1 why the win is not entered in the hall of fame (&quot;the computer&apos;s speed was changed after the first spit&quot;), %2 the sentence that tells the key for a new game (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>Nicht in die Ruhmeshalle eingetragen: %1. %2</translation>
    </message>
    <message>
        <source>%1 won the round and picks a play pile</source>
        <extracomment>%1 the player who picks by himself, the computer or the other player of a network game. The play piles are the two piles in the middle of the table that both players play their cards onto; the winner of a round takes one of them.</extracomment>
        <translation>%1 hat die Runde gewonnen und wählt einen Ablagestapel</translation>
    </message>
    <message>
        <source>%1 asked for a spit: %2</source>
        <extracomment>%1 the other player, %2 what the player who reads does (&quot;click your draw pile (right)&quot;).</extracomment>
        <translation>%1 hat einen Spit verlangt: %2</translation>
    </message>
    <message>
        <source>%1 asked for a spit. %2</source>
        <extracomment>Two players at one machine: %1 the player who asked, %2 the one waited for, told what to do (&quot;Player 2 (Top): press Space&quot;).</extracomment>
        <translation>%1 hat einen Spit verlangt. %2</translation>
    </message>
    <message>
        <source>%1. Alone? Options (%2)</source>
        <extracomment>After what two players at one machine are told: %1 that text, %2 the key of the options, where a lone player lets the computer play.</extracomment>
        <translation>%1. Allein? Optionen (%2)</translation>
    </message>
    <message>
        <source>Both ask for a spit to start round %1. %2; %3</source>
        <extracomment>%1 the round; two players at one machine, %2 and %3 how each asks for a spit (&quot;Player 1 (Bottom): click your draw pile (right)&quot;, &quot;Player 2 (Top): press Space&quot;).</extracomment>
        <translation>Für Runde %1 verlangen beide einen Spit. %2; %3</translation>
    </message>
    <message>
        <source>That is %1&apos;s draw pile: yours is on the left</source>
        <extracomment>To a mouse player who clicked the other player&apos;s draw pile: %1 the other player (&quot;Player 2&quot;, or his name in a network game); the player&apos;s own draw pile lies at the left end of the middle row.</extracomment>
        <translation>Das ist der Nachziehstapel von %1: Ihrer liegt links</translation>
    </message>
    <message>
        <source>That is %1&apos;s draw pile: yours is on the right</source>
        <extracomment>To a mouse player who clicked the other player&apos;s draw pile: %1 the other player (&quot;Player 2&quot;, or his name in a network game); the player&apos;s own draw pile lies at the right end of the middle row.</extracomment>
        <translation>Das ist der Nachziehstapel von %1: Ihrer liegt rechts</translation>
    </message>
    <message>
        <source>Next: round 1</source>
        <extracomment>A new game&apos;s first deal, before its first spit.</extracomment>
        <translation>Als Nächstes: Runde 1</translation>
    </message>
    <message>
        <source>The computer now plays at speed %1</source>
        <extracomment>Match my speed moved the computer&apos;s speed after a round: %1 the new speed, 0 to 999.</extracomment>
        <translation>Der Computer spielt jetzt mit Tempo %1</translation>
    </message>
    <message>
        <source>This game no longer counts for the hall of fame</source>
        <extracomment>A change of the computer&apos;s speed or of who plays, during a game against the computer.</extracomment>
        <translation>Dieses Spiel zählt nicht mehr für die Ruhmeshalle</translation>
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
            <numerusform>Sie haben das Spiel nach %n Runde gewonnen. %1</numerusform>
            <numerusform>Sie haben das Spiel nach %n Runden gewonnen. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>You won the round: pick a play pile (click one); fewer cards are better</source>
        <extracomment>To the player who reads. The play piles are the two piles in the middle of the table that both players play their cards onto; the winner of a round takes one of them.</extracomment>
        <translation>Sie haben die Runde gewonnen: Wählen Sie einen Ablagestapel (klicken Sie auf einen); weniger Karten sind besser</translation>
    </message>
    <message>
        <source>You won the round: pick a play pile (%1 right or %2 left, then %3); fewer cards are better</source>
        <extracomment>To the player who reads; %1, %2 and %3 keys: %1 moves to the right play pile, %2 to the left one, %3 picks it.</extracomment>
        <translation>Sie haben die Runde gewonnen: Wählen Sie einen Ablagestapel (%1 rechts oder %2 links, dann %3); weniger Karten sind besser</translation>
    </message>
    <message>
        <source>You asked for a spit: the computer joins when it has no move left</source>
        <extracomment>To the one player against the computer. A spit: both players turn up a card from their draw piles onto the two play piles at once, to start a round or when both are stuck.</extracomment>
        <translation>Sie haben einen Spit verlangt: Der Computer schließt sich an, wenn er keinen Zug mehr hat</translation>
    </message>
    <message>
        <source>You asked for a spit: waiting for %1</source>
        <extracomment>To the player who reads, in a network game: %1 the other player, by name.</extracomment>
        <translation>Sie haben einen Spit verlangt: Warten auf %1</translation>
    </message>
    <message>
        <source>You won the round. Gathering the cards</source>
        <extracomment>To the player who reads. The played cards go back to the players&apos; draw piles.</extracomment>
        <translation>Sie haben die Runde gewonnen. Die Karten werden eingesammelt</translation>
    </message>
    <message>
        <source>%1: take your spit request back on the draw pile to play on</source>
        <extracomment>%1 the player who tried to play (&quot;You&quot;, &quot;Player 2 (Top)&quot;), a label before what he is told: the request is taken back with a click on, or the keys of, the draw pile.</extracomment>
        <translation>%1: Nehmen Sie den verlangten Spit am Nachziehstapel zurück, um weiterzuspielen</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>The speech engine does not answer: %1</source>
        <extracomment>Why Speak the Game stopped: %1 the speech engine&apos;s own words for the problem.</extracomment>
        <translation>Die Sprachausgabe antwortet nicht: %1</translation>
    </message>
    <message>
        <source>No speech engine is installed: on Debian, install qt6-speech-speechd-plugin and speech-dispatcher</source>
        <extracomment>The tooltip of View &gt; Speak the Game while it cannot speak; the package names stay as they are.</extracomment>
        <translation>Keine Sprachausgabe installiert: Installieren Sie unter Debian qt6-speech-speechd-plugin und speech-dispatcher</translation>
    </message>
</context>
<context>
    <name>TableAccessible</name>
    <message>
        <source>Card table</source>
        <extracomment>What a screen reader calls the table the cards lie on, as a whole.</extracomment>
        <translation>Kartentisch</translation>
    </message>
</context>
<context>
    <name>TableCanvas</name>
    <message>
        <source>Paused</source>
        <extracomment>Drawn big over the table while the game is paused; one short word</extracomment>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>ace</source>
        <extracomment>A card&apos;s rank as its name says it: &quot;ace of hearts&quot;.</extracomment>
        <translation>Ass</translation>
    </message>
    <message>
        <source>jack</source>
        <extracomment>A card&apos;s rank as its name says it: &quot;jack of hearts&quot;.</extracomment>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <extracomment>A card&apos;s rank as its name says it: &quot;queen of hearts&quot;.</extracomment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <extracomment>A card&apos;s rank as its name says it: &quot;king of hearts&quot;.</extracomment>
        <translation>König</translation>
    </message>
    <message numerus="yes">
        <source>%n more ace(s)</source>
        <extracomment>Cards of a row&apos;s top card&apos;s rank under it (&quot;7 of hearts on 2 more sevens&quot;): in English &quot;another ace&quot; for one, &quot;%n more aces&quot; for more.</extracomment>
        <translation>
            <numerusform>noch ein Ass</numerusform>
            <numerusform>noch %n Asse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more two(s)</source>
        <extracomment>As &quot;another two&quot;, &quot;%n more twos&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Zwei</numerusform>
            <numerusform>noch %n Zweien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more three(s)</source>
        <extracomment>As &quot;another three&quot;, &quot;%n more threes&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Drei</numerusform>
            <numerusform>noch %n Dreien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more four(s)</source>
        <extracomment>As &quot;another four&quot;, &quot;%n more fours&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Vier</numerusform>
            <numerusform>noch %n Vieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more five(s)</source>
        <extracomment>As &quot;another five&quot;, &quot;%n more fives&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Fünf</numerusform>
            <numerusform>noch %n Fünfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more six(es)</source>
        <extracomment>As &quot;another six&quot;, &quot;%n more sixes&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Sechs</numerusform>
            <numerusform>noch %n Sechsen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more seven(s)</source>
        <extracomment>As &quot;another seven&quot;, &quot;%n more sevens&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Sieben</numerusform>
            <numerusform>noch %n Sieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more eight(s)</source>
        <extracomment>As &quot;another eight&quot;, &quot;%n more eights&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Acht</numerusform>
            <numerusform>noch %n Achten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more nine(s)</source>
        <extracomment>As &quot;another nine&quot;, &quot;%n more nines&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Neun</numerusform>
            <numerusform>noch %n Neunen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more ten(s)</source>
        <extracomment>As &quot;another ten&quot;, &quot;%n more tens&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Zehn</numerusform>
            <numerusform>noch %n Zehnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more jack(s)</source>
        <extracomment>As &quot;another jack&quot;, &quot;%n more jacks&quot;.</extracomment>
        <translation>
            <numerusform>noch ein Bube</numerusform>
            <numerusform>noch %n Buben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more queen(s)</source>
        <extracomment>As &quot;another queen&quot;, &quot;%n more queens&quot;.</extracomment>
        <translation>
            <numerusform>noch eine Dame</numerusform>
            <numerusform>noch %n Damen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more king(s)</source>
        <extracomment>As &quot;another king&quot;, &quot;%n more kings&quot;.</extracomment>
        <translation>
            <numerusform>noch ein König</numerusform>
            <numerusform>noch %n Könige</numerusform>
        </translation>
    </message>
    <message>
        <source>clubs</source>
        <extracomment>A card&apos;s suit as its name says it: &quot;7 of clubs&quot;.</extracomment>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>A card&apos;s suit as its name says it: &quot;7 of diamonds&quot;.</extracomment>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <extracomment>A card&apos;s suit as its name says it: &quot;7 of hearts&quot;.</extracomment>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <extracomment>A card&apos;s suit as its name says it: &quot;7 of spades&quot;.</extracomment>
        <translation>Pik</translation>
    </message>
    <message>
        <source>no card</source>
        <extracomment>A card that is not there.</extracomment>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;7&quot;, &quot;queen&quot;), %2 its suit (&quot;hearts&quot;). A language may put the suit first, or make the two one word.</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n Karte</numerusform>
            <numerusform>%n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A pile with no card: a draw pile, a row or a play pile.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>You</source>
        <extracomment>The listener, who plays against the computer, as a sentence&apos;s subject or before a colon.</extracomment>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The computer player, as a sentence&apos;s subject or before a colon.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>One of two people who play, by his number, as a sentence&apos;s subject or before a colon.</extracomment>
        <translation>Spieler %1</translation>
    </message>
    <message numerus="yes">
        <source>%n face-down card(s)</source>
        <extracomment>The cards of a row that lie face down, under its face-up cards.</extracomment>
        <translation>
            <numerusform>%n verdeckte Karte</numerusform>
            <numerusform>%n verdeckte Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2 and %3</source>
        <extracomment>A row&apos;s top card (%1) on the cards of its rank (%2, &quot;another seven&quot;) and those face down (%3, &quot;2 face-down cards&quot;).</extracomment>
        <translation>%1, darunter %2 und %3</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>A row&apos;s top card (%1) on the other cards of the row (%2, &quot;another seven&quot;, &quot;2 face-down cards&quot;).</extracomment>
        <translation>%1, darunter %2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>A row&apos;s cards (%1), when the player chose the row to play its top card.</extracomment>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>empty, asks for a spit</source>
        <extracomment>An empty draw pile, whose player asks for a spit: both players turn up a card from their draw piles onto the play piles at once, to start a round or when both are stuck.</extracomment>
        <translation>leer, verlangt einen Spit</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s), asks for a spit</source>
        <extracomment>The cards of a draw pile, whose player asks for a spit: both players turn up a card from their draw piles onto the play piles at once, to start a round or when both are stuck.</extracomment>
        <translation>
            <numerusform>%n Karte, verlangt einen Spit</numerusform>
            <numerusform>%n Karten, verlangt einen Spit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <extracomment>A play pile&apos;s top card (%1, &quot;9 of clubs&quot;) and the number of its cards.</extracomment>
        <translation>
            <numerusform>%1, %n Karte</numerusform>
            <numerusform>%1, %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>Your draw pile: %1</source>
        <extracomment>The listener&apos;s draw pile, his pile of cards face down that he turns a card up from for a spit, and what it holds (%1, &quot;11 cards&quot;, &quot;empty&quot;).</extracomment>
        <translation>Ihr Nachziehstapel: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s draw pile: %1</source>
        <extracomment>The computer&apos;s draw pile and what it holds (%1, &quot;11 cards&quot;, &quot;empty&quot;).</extracomment>
        <translation>Nachziehstapel des Computers: %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s draw pile: %2</source>
        <extracomment>A player&apos;s draw pile: %1 his number, %2 what it holds (&quot;11 cards&quot;).</extracomment>
        <translation>Nachziehstapel von Spieler %1: %2</translation>
    </message>
    <message>
        <source>Your row %1: %2</source>
        <extracomment>One of the five rows in front of the listener that he plays from: %1 its number, %2 its cards (&quot;7 of hearts on 2 face-down cards&quot;, &quot;empty&quot;).</extracomment>
        <translation>Ihre Reihe %1: %2</translation>
    </message>
    <message>
        <source>Computer&apos;s row %1: %2</source>
        <extracomment>One of the computer&apos;s five rows: %1 its number, %2 its cards.</extracomment>
        <translation>Reihe %1 des Computers: %2</translation>
    </message>
    <message>
        <source>Player %1&apos;s row %2: %3</source>
        <extracomment>One of a player&apos;s five rows: %1 his number, %2 the row&apos;s, %3 its cards.</extracomment>
        <translation>Reihe %2 von Spieler %1: %3</translation>
    </message>
    <message>
        <source>Left play pile: %1</source>
        <extracomment>The play pile left of the middle, which both players play onto, and its cards (%1, &quot;9 of clubs, 14 cards&quot;, &quot;empty&quot;).</extracomment>
        <translation>Linker Ablagestapel: %1</translation>
    </message>
    <message>
        <source>Right play pile: %1</source>
        <extracomment>The play pile right of the middle, which both players play onto, and its cards (%1).</extracomment>
        <translation>Rechter Ablagestapel: %1</translation>
    </message>
    <message>
        <source>%1. Your rows: 1, %2; 2, %3; 3, %4; 4, %5; 5, %6.</source>
        <extracomment>The listener&apos;s draw pile (%1, &quot;Your draw pile: 11 cards&quot;), then his five rows&apos; cards by their numbers.</extracomment>
        <translation>%1. Ihre Reihen: 1, %2; 2, %3; 3, %4; 4, %5; 5, %6.</translation>
    </message>
    <message>
        <source>%1. Computer&apos;s rows: 1, %2; 2, %3; 3, %4; 4, %5; 5, %6.</source>
        <extracomment>The computer&apos;s draw pile (%1, &quot;Computer&apos;s draw pile: 11 cards&quot;), then its five rows&apos; cards by their numbers.</extracomment>
        <translation>%1. Reihen des Computers: 1, %2; 2, %3; 3, %4; 4, %5; 5, %6.</translation>
    </message>
    <message>
        <source>%2. Player %1&apos;s rows: 1, %3; 2, %4; 3, %5; 4, %6; 5, %7.</source>
        <extracomment>A player&apos;s draw pile (%2, &quot;Player 1&apos;s draw pile: 11 cards&quot;), then his five rows&apos; cards by their numbers; %1 his number.</extracomment>
        <translation>%2. Reihen von Spieler %1: 1, %3; 2, %4; 3, %5; 4, %6; 5, %7.</translation>
    </message>
    <message>
        <source>Play piles: left, %1; right, %2. %3 %4</source>
        <extracomment>The whole table: the play piles&apos; cards (%1 the left one&apos;s, %2 the right one&apos;s), then each player&apos;s draw pile and rows (%3, %4).</extracomment>
        <translation>Ablagestapel: links, %1; rechts, %2. %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n card(s) in the rows, %2 in the draw pile</source>
        <extracomment>The cards a player has left: %1 the player (&quot;You&quot;, &quot;Computer&quot;, &quot;Player 1&quot;), %n the cards in his rows, %2 those in his draw pile.</extracomment>
        <translation>
            <numerusform>%1: %n Karte in den Reihen, %2 im Nachziehstapel</numerusform>
            <numerusform>%1: %n Karten in den Reihen, %2 im Nachziehstapel</numerusform>
        </translation>
    </message>
    <message>
        <source>Round %1. %2; %3.</source>
        <extracomment>The round (%1), then the cards each side has left (%2, %3).</extracomment>
        <translation>Runde %1. %2; %3.</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>The cards each side has left (%1, %2), before the first round.</extracomment>
        <translation>%1; %2.</translation>
    </message>
</context>
<context>
    <name>tavik::CodeButton</name>
    <message>
        <source>Copy code %1</source>
        <extracomment>Heard by a screen reader: the status bar&apos;s button that copies the code %1</extracomment>
        <translation>Code %1 kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The status bar&apos;s small button once it has copied the host&apos;s code to the clipboard</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Code %1 copied</source>
        <extracomment>Heard by a screen reader once the status bar&apos;s button has copied the code %1</extracomment>
        <translation>Code %1 kopiert</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <extracomment>The status bar&apos;s small button that copies the code a host tells his friend, who types it to join across the internet; pressed with Alt+Y in every language</extracomment>
        <translation>Code kopieren</translation>
    </message>
</context>
<context>
    <name>tavik::FrmDeck</name>
    <message>
        <source>Select a Deck</source>
        <extracomment>The title of the dialog that picks the design on the backs of the cards.</extracomment>
        <translation>Kartenrücken wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button 81 px wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 81 px wide.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavik::FrmHallOfFame</name>
    <message>
        <source>Hall of Fame</source>
        <extracomment>The title of the dialog of the ten best wins against the computer player.</extracomment>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Number of place %1</source>
        <extracomment>What a screen reader says a label of place %1 (1 to 10) holds: its number.</extracomment>
        <translation>Nummer von Platz %1</translation>
    </message>
    <message>
        <source>Name of place %1</source>
        <extracomment>What a screen reader says a label of place %1 (1 to 10) holds: the winner&apos;s name.</extracomment>
        <translation>Name auf Platz %1</translation>
    </message>
    <message>
        <source>Speed of place %1</source>
        <extracomment>What a screen reader says a label of place %1 (1 to 10) holds: the speed of the computer player the winner beat.</extracomment>
        <translation>Tempo auf Platz %1</translation>
    </message>
    <message>
        <source>Rounds of place %1</source>
        <extracomment>What a screen reader says a label of place %1 (1 to 10) holds: the rounds the game took.</extracomment>
        <translation>Runden auf Platz %1</translation>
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
        <translation>Leeren...</translation>
    </message>
    <message>
        <source>Clear the hall of fame</source>
        <translation>Die Ruhmeshalle leeren</translation>
    </message>
    <message>
        <source>Places</source>
        <extracomment>The list of the ten places, as a screen reader names it.</extracomment>
        <translation>Plätze</translation>
    </message>
</context>
<context>
    <name>tavik::FrmHostGame</name>
    <message>
        <source>Host Game</source>
        <extracomment>The title of the dialog before this machine hosts a game on the local network.</extracomment>
        <translation>Spiel anbieten</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <extracomment>A label 80 px wide before the box of the name the other player sees.</extracomment>
        <translation>Ihr &amp;Name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <extracomment>A label 80 px wide before the box of the network port to listen on.</extracomment>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The network port to listen on, as a screen reader names its box.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>A button 84 px wide: host the game.</extracomment>
        <translation>&amp;Anbieten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your title and status bar then show the address and code the other player joins with.</source>
        <extracomment>Two lines 265 px wide. Once hosting, the main window&apos;s title and its status bar show the address and a four-digit code, which the other player types on his machine.</extracomment>
        <translation>Titel und Statusleiste zeigen dann Adresse und Code, mit denen der andere Spieler beitritt.</translation>
    </message>
</context>
<context>
    <name>tavik::FrmHostInternet</name>
    <message>
        <source>Host on the Internet</source>
        <extracomment>The title of the dialog before this machine hosts a game for a friend anywhere.</extracomment>
        <translation>Im Internet anbieten</translation>
    </message>
    <message>
        <source>The server at %1 gives this game a code such as 7-48213. Read it to your friend, who chooses Join with a Code.</source>
        <extracomment>Three lines 265 px wide. %1 is the address of the server that brings the two machines together; 7-48213 is the form of its codes. &quot;Join with a Code&quot; is the command of the Network menu the friend chooses.</extracomment>
        <translation>Der Server %1 gibt diesem Spiel einen Code wie 7-48213. Lesen Sie ihn Ihrem Freund vor; er wählt Mit Code beitreten.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <extracomment>A label 80 px wide before the box of the name the friend sees.</extracomment>
        <translation>Ihr &amp;Name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>A button 84 px wide: host the game.</extracomment>
        <translation>&amp;Anbieten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavik::FrmJoinCode</name>
    <message>
        <source>Join with a Code</source>
        <extracomment>The title of the dialog that joins a friend&apos;s game across the internet; the Network menu&apos;s command of the same name opens it.</extracomment>
        <translation>Mit Code beitreten</translation>
    </message>
    <message>
        <source>Type the code your friend&apos;s window shows, such as 7-48213.</source>
        <extracomment>Two lines 265 px wide; 7-48213 is the form of the codes.</extracomment>
        <translation>Geben Sie den Code ein, den das Fenster Ihres Freundes zeigt, etwa 7-48213.</translation>
    </message>
    <message>
        <source>Friend&apos;s &amp;code:</source>
        <extracomment>A label 84 px wide before the box of the code.</extracomment>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>Friend&apos;s code</source>
        <translation>Code des Freundes</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <extracomment>A label 84 px wide before the box of the name the friend sees.</extracomment>
        <translation>Ihr &amp;Name:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <extracomment>A button 84 px wide: join the friend&apos;s game.</extracomment>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavik::FrmJoinGame</name>
    <message>
        <source>Join Game</source>
        <extracomment>The title of the dialog that joins a game another machine of the local network hosts.</extracomment>
        <translation>Spiel beitreten</translation>
    </message>
    <message>
        <source>Games found on your network</source>
        <translation>In Ihrem Netzwerk gefundene Spiele</translation>
    </message>
    <message>
        <source>&amp;Games found on your network:</source>
        <extracomment>A label 305 px wide over the list of the games hosted on the local network.</extracomment>
        <translation>In Ihrem Netzwerk gefundene &amp;Spiele:</translation>
    </message>
    <message>
        <source>Host&apos;s address</source>
        <extracomment>The network address of the machine that hosts the game.</extracomment>
        <translation>Adresse des Gastgebers</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;address:</source>
        <extracomment>A label 100 px wide before the box of the hosting machine&apos;s network address.</extracomment>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>The network port the host listens on, as a screen reader names its box.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <extracomment>A label 100 px wide before the box of the network port the host listens on.</extracomment>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Host&apos;s code</source>
        <extracomment>The four-digit code the host&apos;s window shows.</extracomment>
        <translation>Code des Gastgebers</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;code:</source>
        <extracomment>A label 100 px wide before the box of the four-digit code the host&apos;s window shows.</extracomment>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <extracomment>A label 100 px wide before the box of the name the host sees.</extracomment>
        <translation>Ihr &amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <extracomment>A button 84 px wide: join the chosen game.</extracomment>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A button 84 px wide.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (%2, port %3)</source>
        <extracomment>A game found on the network: %1 the name of the player who hosts it, %2 his machine&apos;s network address, %3 the port he listens on.</extracomment>
        <translation>%1 (%2, Port %3)</translation>
    </message>
</context>
<context>
    <name>tavik::FrmKeys</name>
    <message>
        <source>Keys</source>
        <extracomment>The title of the dialog in which both players&apos; keys are chosen.</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Set to &amp;Default</source>
        <extracomment>A button 97 px wide: every list back to the keys the program starts with.</extracomment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Keys for Screen &amp;Readers</source>
        <extracomment>A button 193 px wide: keys that a screen reader does not use itself.</extracomment>
        <translation>Tasten für Screen&amp;reader</translation>
    </message>
    <message>
        <source>Keys that leave a screen reader&apos;s keys alone: Player 1 off the keypad</source>
        <extracomment>What a screen reader says of the button Keys for Screen Readers: Player 1&apos;s keys leave the numeric keypad, which screen readers use.</extracomment>
        <translation>Tasten, die die Tasten eines Screenreaders frei lassen: Spieler 1 ohne Ziffernblock</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>A button 97 px wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 97 px wide.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavik::FrmMain</name>
    <message>
        <source>Un&amp;pause</source>
        <extracomment>Game menu item in place of Pause while the game is stopped: starts it again</extracomment>
        <translation>&amp;Fortsetzen</translation>
    </message>
</context>
<context>
    <name>tavik::FrmOptions</name>
    <message>
        <source>Options</source>
        <extracomment>The title of the dialog of the game&apos;s options.</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Preview of a row</source>
        <extracomment>A small picture of a row as the gaps below spread it; a row is one of a player&apos;s five piles on the table, face-down cards under face-up ones.</extracomment>
        <translation>Vorschau einer Reihe</translation>
    </message>
    <message>
        <source>Prompt for Save on Exit, Load
and New Game.</source>
        <extracomment>A check box 209 px wide and two lines high, its text broken into two lines. Exit, Load and New Game are commands of the Game menu, before which the program offers to save.</extracomment>
        <translation>Vor Beenden, Laden und neuem
Spiel zum Speichern auffordern.</translation>
    </message>
    <message>
        <source>Computer Speed</source>
        <extracomment>A heading 97 px wide over the scroll bar of how fast the computer player moves.</extracomment>
        <translation>Computer-Tempo</translation>
    </message>
    <message>
        <source>Shuffling</source>
        <extracomment>A heading 81 px wide over the scroll bar of how many times two cards swap places when the cards are shuffled.</extracomment>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Spit Delay</source>
        <extracomment>A check box 209 px wide. A spit turns a card from each player&apos;s draw pile onto the play piles once both have asked for it; the delay counts 3, 2, 1 before it.</extracomment>
        <translation>Spit-Verzögerung</translation>
    </message>
    <message>
        <source>Face Down Gap</source>
        <extracomment>A heading 97 px wide over the scroll bar of how far apart the face-down cards of a row are spread.</extracomment>
        <translation>Abstand verdeckt</translation>
    </message>
    <message>
        <source>Face Up Gap</source>
        <extracomment>A heading 89 px wide over the scroll bar of how far apart the face-up cards of a row are spread.</extracomment>
        <translation>Abstand offen</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <extracomment>A button 81 px wide that opens the dialog of the players&apos; keys.</extracomment>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <source>&amp;Deck...</source>
        <extracomment>A button 81 px wide that opens the dialog of the cards&apos; back.</extracomment>
        <translation>&amp;Kartenrücken</translation>
    </message>
    <message>
        <source>&amp;Set Defaults</source>
        <extracomment>A button 81 px wide: every choice of this dialog back to the program&apos;s first start.</extracomment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button 81 px wide.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 81 px wide.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <extracomment>A control picture as a screen reader names it: %1 the player, 1 or 2; %2 who plays him (Mouse, Keyboard or Computer).</extracomment>
        <translation>Spieler %1: %2</translation>
    </message>
    <message>
        <source>Player %1 cursor: %2</source>
        <extracomment>A cursor picture as a screen reader names it: %1 the player, 1 or 2; %2 the colour of the target that shows where his keyboard cursor or mouse pointer is.</extracomment>
        <translation>Cursor von Spieler %1: %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Said when a click changes both players&apos; control: %1 the clicked picture&apos;s new name (&quot;Player 1: Mouse&quot;), %2 the other picture&apos;s (&quot;Player 2: Keyboard&quot;).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>slower</source>
        <extracomment>Small words 60 px wide under the left end of the computer&apos;s speed scroll bar: that way the computer waits longer between its moves.</extracomment>
        <translation>langsamer</translation>
    </message>
    <message>
        <source>faster</source>
        <extracomment>Small words 60 px wide under the right end of the computer&apos;s speed scroll bar.</extracomment>
        <translation>schneller</translation>
    </message>
</context>
<context>
    <name>tavik::FrmSaveLoad</name>
    <message>
        <source>Save Game</source>
        <extracomment>The title of the dialog in which a game is saved into one of ten slots.</extracomment>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <extracomment>The title of the dialog in which a saved game is loaded from one of ten slots.</extracomment>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Game Name</source>
        <extracomment>A heading 305 px wide over the saved game&apos;s name.</extracomment>
        <translation>Spielname</translation>
    </message>
    <message>
        <source>Player 1 (Bottom)</source>
        <extracomment>A heading 145 px wide over the name of the player who plays from the bottom of the table.</extracomment>
        <translation>Spieler 1 (unten)</translation>
    </message>
    <message>
        <source>Player 2 (Top)</source>
        <extracomment>A heading 145 px wide over the name of the player who plays from the top of the table.</extracomment>
        <translation>Spieler 2 (oben)</translation>
    </message>
    <message>
        <source>Round</source>
        <extracomment>A heading only 49 px wide over the round the game was saved in.</extracomment>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Computer Player</source>
        <extracomment>A heading 105 px wide over which player, 1 or 2, the computer played.</extracomment>
        <translation>Computerspieler</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>A heading only 41 px wide over the computer player&apos;s speed, 0 to 999.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Date saved</source>
        <extracomment>A heading 105 px wide over the date the game was saved.</extracomment>
        <translation>Gespeichert am</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>A button 97 px wide that empties the selected slot.</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>A button 97 px wide that saves the game into the selected slot.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <extracomment>A button 97 px wide that loads the game of the selected slot.</extracomment>
        <translation>La&amp;den</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button 97 px wide.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>- INVALID OR NO SAVED GAME -</source>
        <extracomment>Shown, greyed, in the box of the game&apos;s name (305 px wide) when the selected slot holds no game, or one that cannot be read.</extracomment>
        <translation>- UNGÜLTIG ODER KEIN GESPEICHERTES SPIEL -</translation>
    </message>
</context>
<context>
    <name>tavik::FrmWhoPlays</name>
    <message>
        <source>Who plays?</source>
        <extracomment>The title of the short dialog of who plays, shown at the first start and by Game, New Game...</extracomment>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>&amp;Against the computer</source>
        <extracomment>A choice of the Who plays? dialog: one player against the computer player.</extracomment>
        <translation>&amp;Gegen den Computer</translation>
    </message>
    <message>
        <source>&amp;Two players at this computer</source>
        <extracomment>A choice of the Who plays? dialog: two people at one computer, one with the mouse and one with the keyboard, or both with the keyboard.</extracomment>
        <translation>&amp;Zwei Spieler an diesem Computer</translation>
    </message>
    <message>
        <source>Across the &amp;network</source>
        <extracomment>A choice of the Who plays? dialog: a game with a player at another computer; the Network menu opens after it, to host or to join a game.</extracomment>
        <translation>Über das &amp;Netzwerk</translation>
    </message>
    <message>
        <source>Then choose in the Network menu to host a game or to join one</source>
        <extracomment>The tip of the choice Across the network.</extracomment>
        <translation>Wählen Sie dann im Menü Netzwerk, ob Sie ein Spiel anbieten oder einem beitreten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>A button of the Who plays? dialog.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>A button of the Who plays? dialog: closes it, changing nothing.</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tavik::HelpWindow</name>
    <message>
        <source>Tavik Spit Help</source>
        <extracomment>The help window&apos;s title</extracomment>
        <translation>Tavik Spit – Hilfe</translation>
    </message>
    <message>
        <source>Help navigation</source>
        <extracomment>Heard by a screen reader: the help window&apos;s bar of Back, Forward and Home</extracomment>
        <translation>Hilfe-Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help window&apos;s button, as a web browser&apos;s: the page shown before</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The help window&apos;s button, as a web browser&apos;s</extracomment>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The help window&apos;s button, as a web browser&apos;s: the help&apos;s first page</extracomment>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The help window&apos;s command of Escape: closes the window</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help page</source>
        <extracomment>Heard by a screen reader: the help window&apos;s page</extracomment>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>tavik::NetworkPlay</name>
    <message>
        <source>Tavik Spit - %1</source>
        <extracomment>The window&apos;s title during a network game: the program&apos;s name, and %1 how the game stands</extracomment>
        <translation>Tavik Spit – %1</translation>
    </message>
    <message>
        <source>Playing with %1</source>
        <extracomment>In the window&apos;s title: %1 is the other player&apos;s name</extracomment>
        <translation>Spiel mit %1</translation>
    </message>
    <message>
        <source>Hosting on %1, port %2, code %3</source>
        <extracomment>In the window&apos;s title while the host waits for a player on his network: where to join, and %3 the four digits the player types to be let in</extracomment>
        <translation>Angeboten unter %1, Port %2, Code %3</translation>
    </message>
</context>
<context>
    <name>tavik::StatusPanel</name>
    <message>
        <source>What the game waits for</source>
        <extracomment>Heard by a screen reader: the status bar&apos;s first line, which says what the game waits for</extracomment>
        <translation>Worauf das Spiel wartet</translation>
    </message>
    <message>
        <source>The round and the cards left</source>
        <extracomment>Heard by a screen reader: the status bar&apos;s second line, with the round&apos;s number and how many cards each player has left</extracomment>
        <translation>Die Runde und die Restkarten</translation>
    </message>
</context>
<context>
    <name>tavik::VoiceThread</name>
    <message>
        <source>The speech engine does not answer: the game is not spoken until it answers again</source>
        <translation>Die Sprachausgabe antwortet nicht: Das Spiel wird erst wieder vorgelesen, wenn sie antwortet</translation>
    </message>
</context>
<context>
    <name>tavik::net::InternetMeeting</name>
    <message>
        <source>no answer</source>
        <extracomment>Why the rendezvous server, which gives the code of a game across the internet, did not answer: it said nothing in time</extracomment>
        <translation>keine Antwort</translation>
    </message>
</context>
<context>
    <name>tavik::net::MailboxClient</name>
    <message>
        <source>the server closed the connection</source>
        <extracomment>Why the rendezvous server, which gives the code of a game across the internet, did not answer</extracomment>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the server sent a message that could not be read</source>
        <extracomment>Why the rendezvous server, which gives the code of a game across the internet, did not answer</extracomment>
        <translation>der Server hat eine unlesbare Nachricht gesendet</translation>
    </message>
</context>
<context>
    <name>tavik::net::RelayLine</name>
    <message>
        <source>the relay did not join the two players in time</source>
        <extracomment>Why a game across the internet found no line: the relay is the server that passes on what the two machines send each other</extracomment>
        <translation>der Relay-Server hat die beiden Spieler nicht rechtzeitig verbunden</translation>
    </message>
    <message>
        <source>the relay did not answer</source>
        <extracomment>Why a game across the internet found no line: the relay is the server that passes on what the two machines send each other</extracomment>
        <translation>der Relay-Server hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the relay refused: %1</source>
        <extracomment>Why a game across the internet found no line: %1 is the relay server&apos;s own answer</extracomment>
        <translation>der Relay-Server hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>the relay: %1</source>
        <extracomment>Why a game across the internet found no line: %1 is the system&apos;s reason, such as &quot;Connection refused&quot;</extracomment>
        <translation>Relay-Server: %1</translation>
    </message>
</context>
</TS>
