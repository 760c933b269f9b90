#pragma once
// The program's look: the platform's own style with two changes for the
// table window. Start-up applies it once; tests that open the window do too.

namespace tavik {

// Makes the program's style the application's style (once: a second call
// keeps the one already set).
void UseProgramStyle();

}  // namespace tavik
