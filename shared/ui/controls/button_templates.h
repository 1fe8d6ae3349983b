#pragma once

#include <QString>

// Button styles; the factory tells apart big, bigError and bigPrimary.
enum class ButtonTemplates { big, bigError, bigPrimary, normal };

QString toString(ButtonTemplates value); // "ButtonTemplates.big"
