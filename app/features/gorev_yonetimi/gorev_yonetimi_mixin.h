#pragma once

// What the open task main page offers to the task dialogs: the page's widget, found through
// `TaskAlertDialogs::key`, implements it.
class GorevYonetimiMixin
{
public:
    virtual ~GorevYonetimiMixin() = default;

    // Starts reloading the page's counts, lists and people; returns before they answer.
    virtual void handleInitialRequests() = 0;
};
