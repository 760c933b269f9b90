#pragma once
// The program's own pictures as the game shows them: the countdown digits
// and pause notice combined with the table, the cursors on cards, the
// control pictures on a dialog's ground and the program icon.

#include <vector>

#include "tools/gallery/contact_sheet.h"

std::vector<SheetRow> pictureRows();
