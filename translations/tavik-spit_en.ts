<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards from row %1 move to empty row %2</source>
        <extracomment>%n the cards, 2 or more; %1 and %2 the rows&apos; numbers.</extracomment>
        <translation>
            <numerusform>%n cards from row %1 move to empty row %2</numerusform>
            <numerusform>%n cards from row %1 move to empty row %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards from row %1 join row %2</source>
        <extracomment>%n the cards, 2 or more; %1 and %2 the rows&apos; numbers; they lie on the cards of their rank there.</extracomment>
        <translation>
            <numerusform>%n cards from row %1 join row %2</numerusform>
            <numerusform>%n cards from row %1 join row %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You take the left pile, %n card(s)</source>
        <extracomment>The round&apos;s winner takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>You take the left pile, %n card</numerusform>
            <numerusform>You take the left pile, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes the left pile, %n card(s)</source>
        <extracomment>%1 the round&apos;s winner (&quot;Computer&quot;), who takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>%1 takes the left pile, %n card</numerusform>
            <numerusform>%1 takes the left pile, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You take the right pile, %n card(s)</source>
        <extracomment>The round&apos;s winner takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>You take the right pile, %n card</numerusform>
            <numerusform>You take the right pile, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 takes the right pile, %n card(s)</source>
        <extracomment>%1 the round&apos;s winner (&quot;Computer&quot;), who takes a play pile of %n cards into his draw pile.</extracomment>
        <translation>
            <numerusform>%1 takes the right pile, %n card</numerusform>
            <numerusform>%1 takes the right pile, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win the game after %n round(s)</source>
        <extracomment>%n the rounds the game took.</extracomment>
        <translation>
            <numerusform>You win the game after %n round</numerusform>
            <numerusform>You win the game after %n rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the game after %n round(s)</source>
        <extracomment>%1 the player (&quot;Computer&quot;, &quot;Player 2&quot;), %n the rounds the game took.</extracomment>
        <translation>
            <numerusform>%1 wins the game after %n round</numerusform>
            <numerusform>%1 wins the game after %n rounds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message numerus="yes">
        <source>Player %1 (%2) is the winner after %n rounds!</source>
        <extracomment>The message box at the end of a game: %1 the player&apos;s number, %2 his side (Bottom or Top). English says &quot;rounds&quot; whatever the count</extracomment>
        <translation>
            <numerusform>Player %1 (%2) is the winner after %n rounds!</numerusform>
            <numerusform>Player %1 (%2) is the winner after %n rounds!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrmHallOfFame</name>
    <message numerus="yes">
        <source>Place %1: %2, speed %3, %n round(s)</source>
        <extracomment>A screen reader&apos;s words for a place of the hall of fame: %1 the place (1 to 10), %2 the winner&apos;s name, %3 the speed of the computer player he beat, %n the rounds the game took.</extracomment>
        <translation>
            <numerusform>Place %1: %2, speed %3, %n round</numerusform>
            <numerusform>Place %1: %2, speed %3, %n rounds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InternetMessages</name>
    <message numerus="yes">
        <source>Nobody joined with code %1 within %n minute(s), and it is no longer valid.
Host on the Internet again for a new code.</source>
        <extracomment>%1: the host&apos;s code. Host on the Internet is the Network menu&apos;s item</extracomment>
        <translation>
            <numerusform>Nobody joined with code %1 within %n minute, and it is no longer valid.
Host on the Internet again for a new code.</numerusform>
            <numerusform>Nobody joined with code %1 within %n minutes, and it is no longer valid.
Host on the Internet again for a new code.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NetworkMessages</name>
    <message numerus="yes">
        <source>Someone tried a wrong code %n time(s): the code is now %1</source>
        <extracomment>Status bar while the host waits: the four digits a player types to be let in changed</extracomment>
        <translation>
            <numerusform>Someone tried a wrong code %n time: the code is now %1</numerusform>
            <numerusform>Someone tried a wrong code %n times: the code is now %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>How many times two cards swap places when the cards are shuffled, 1 to 1000. English says &quot;times&quot; for 1 too.</extracomment>
        <translation>
            <numerusform>%n times</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message numerus="yes">
        <source>%1 won the game after %n round(s). %2</source>
        <extracomment>%1 the player (&quot;The computer&quot;, &quot;Player 1 (Bottom)&quot;, a name), %n the rounds the game took, %2 what comes next (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>
            <numerusform>%1 won the game after %n round. %2</numerusform>
            <numerusform>%1 won the game after %n rounds. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won the game after %n round(s). %1</source>
        <extracomment>To the player who reads: %n the rounds the game took, %1 what comes next (&quot;Press F2 for a new game&quot;).</extracomment>
        <translation>
            <numerusform>You won the game after %n round. %1</numerusform>
            <numerusform>You won the game after %n rounds. %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message numerus="yes">
        <source>%n more ace(s)</source>
        <extracomment>Cards of a row&apos;s top card&apos;s rank under it (&quot;7 of hearts on 2 more sevens&quot;): in English &quot;another ace&quot; for one, &quot;%n more aces&quot; for more.</extracomment>
        <translation>
            <numerusform>another ace</numerusform>
            <numerusform>%n more aces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more two(s)</source>
        <extracomment>As &quot;another two&quot;, &quot;%n more twos&quot;.</extracomment>
        <translation>
            <numerusform>another two</numerusform>
            <numerusform>%n more twos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more three(s)</source>
        <extracomment>As &quot;another three&quot;, &quot;%n more threes&quot;.</extracomment>
        <translation>
            <numerusform>another three</numerusform>
            <numerusform>%n more threes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more four(s)</source>
        <extracomment>As &quot;another four&quot;, &quot;%n more fours&quot;.</extracomment>
        <translation>
            <numerusform>another four</numerusform>
            <numerusform>%n more fours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more five(s)</source>
        <extracomment>As &quot;another five&quot;, &quot;%n more fives&quot;.</extracomment>
        <translation>
            <numerusform>another five</numerusform>
            <numerusform>%n more fives</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more six(es)</source>
        <extracomment>As &quot;another six&quot;, &quot;%n more sixes&quot;.</extracomment>
        <translation>
            <numerusform>another six</numerusform>
            <numerusform>%n more sixes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more seven(s)</source>
        <extracomment>As &quot;another seven&quot;, &quot;%n more sevens&quot;.</extracomment>
        <translation>
            <numerusform>another seven</numerusform>
            <numerusform>%n more sevens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more eight(s)</source>
        <extracomment>As &quot;another eight&quot;, &quot;%n more eights&quot;.</extracomment>
        <translation>
            <numerusform>another eight</numerusform>
            <numerusform>%n more eights</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more nine(s)</source>
        <extracomment>As &quot;another nine&quot;, &quot;%n more nines&quot;.</extracomment>
        <translation>
            <numerusform>another nine</numerusform>
            <numerusform>%n more nines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more ten(s)</source>
        <extracomment>As &quot;another ten&quot;, &quot;%n more tens&quot;.</extracomment>
        <translation>
            <numerusform>another ten</numerusform>
            <numerusform>%n more tens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more jack(s)</source>
        <extracomment>As &quot;another jack&quot;, &quot;%n more jacks&quot;.</extracomment>
        <translation>
            <numerusform>another jack</numerusform>
            <numerusform>%n more jacks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more queen(s)</source>
        <extracomment>As &quot;another queen&quot;, &quot;%n more queens&quot;.</extracomment>
        <translation>
            <numerusform>another queen</numerusform>
            <numerusform>%n more queens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more king(s)</source>
        <extracomment>As &quot;another king&quot;, &quot;%n more kings&quot;.</extracomment>
        <translation>
            <numerusform>another king</numerusform>
            <numerusform>%n more kings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s)</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n face-down card(s)</source>
        <extracomment>The cards of a row that lie face down, under its face-up cards.</extracomment>
        <translation>
            <numerusform>%n face-down card</numerusform>
            <numerusform>%n face-down cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s), asks for a spit</source>
        <extracomment>The cards of a draw pile, whose player asks for a spit: both players turn up a card from their draw piles onto the play piles at once, to start a round or when both are stuck.</extracomment>
        <translation>
            <numerusform>%n card, asks for a spit</numerusform>
            <numerusform>%n cards, asks for a spit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n card(s)</source>
        <extracomment>A play pile&apos;s top card (%1, &quot;9 of clubs&quot;) and the number of its cards.</extracomment>
        <translation>
            <numerusform>%1, %n card</numerusform>
            <numerusform>%1, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n card(s) in the rows, %2 in the draw pile</source>
        <extracomment>The cards a player has left: %1 the player (&quot;You&quot;, &quot;Computer&quot;, &quot;Player 1&quot;), %n the cards in his rows, %2 those in his draw pile.</extracomment>
        <translation>
            <numerusform>%1: %n card in the rows, %2 in the draw pile</numerusform>
            <numerusform>%1: %n cards in the rows, %2 in the draw pile</numerusform>
        </translation>
    </message>
</context>
</TS>
