#include "app/features/chat/chat_log.h"

Q_LOGGING_CATEGORY(lcChat, "lupradin.chat")
