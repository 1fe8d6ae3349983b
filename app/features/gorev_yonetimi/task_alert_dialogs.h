#pragma once

#include <QPointer>
#include <QWidget>

// The task feature's way back to its main page (and, later, its dialogs).
class TaskAlertDialogs
{
public:
    // The open task main page, for the whole process; it implements GorevYonetimiMixin.
    static QPointer<QWidget> &key();

    // Reloads the main page while it is open (still in the navigator's stack); else nothing.
    static void refreshPageRequests();
};
