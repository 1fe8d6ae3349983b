#pragma once

#include <QString>

// The state of a session screen's state holder.
enum class PageStatus { failed, initial, loading, success, successGo };

QString toString(PageStatus status); // "PageStatus.loading"
