#pragma once

#include <QString>

// The four message kinds that snack bars, sounds, icons and boxed messages share.
enum class MessageTypes { error, info, success, warning };

// "MessageTypes.error", ...
QString toString(MessageTypes type);
