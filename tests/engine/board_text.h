// board_text: test fixtures that lay out the engine's board from text grids.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/binp_unit.h"

// Forgets every cell and mask of all 14 x 14, then applies size n: gameSize, fullMask, line table.
void resetEngine(TGame& game, uint8_t n);

// One line as text, cells 1 to n from the left: '0', '1', '.' for empty; blanks are ignored.
TLine lineFromText(std::string_view text);

// Resets to size n and fills rows 1.. from the texts (rows not given stay empty), each digit a
// cell of the given kind; the masks are then rebuilt.
void loadBoard(TGame& game, uint8_t n, const std::vector<std::string_view>& rowTexts,
               uint8_t kind = ckGiven);

// A cell mask from 1-based cell numbers, e.g. cells({3, 4}) is 12.
uint16_t cells(std::initializer_list<int> numbers);
