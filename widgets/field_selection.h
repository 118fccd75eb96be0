#pragma once
// Selecting the part of a field's text that a reader refused: the readers count characters (code
// points) from 1, the field UTF-16 units from 0.

#include <cstddef>

class QLineEdit;

// Selects laenge characters from the character stelle (counted from 1); the whole text when
// laenge is 0.
void TeilMarkieren(QLineEdit& feld, std::size_t stelle, std::size_t laenge);
