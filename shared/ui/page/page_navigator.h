#pragma once

class QWidget;

// What the screen kit asks of the navigator that holds a page. The default answers from the
// application's navigator (`MyNavigator`); a page outside any navigator is the only page of
// its window. Tests install their own.
class PageNavigator
{
public:
    virtual ~PageNavigator() = default;

    // True when a page lies below `page` in its stack.
    virtual bool canPop(const QWidget *page) const = 0;
    // Removes `page` (the top page) from the stack and shows the one below.
    virtual void pop(QWidget *page) = 0;
    // The widget still exists and its page is still in the stack.
    virtual bool isMounted(const QWidget *context) const = 0;
    // Where top cards of `context` are laid: the window of the application's root navigator
    // (none while the application has no navigator), else the context's window.
    virtual QWidget *overlayHost(QWidget *context) const = 0;
    // Asks the platform to close the application.
    virtual void closeApplication() = 0;

    static PageNavigator &instance();
    // nullptr restores the default.
    static void setInstance(PageNavigator *navigator);
};

class AppPageNavigator final : public PageNavigator
{
public:
    bool canPop(const QWidget *page) const override;
    void pop(QWidget *page) override;
    bool isMounted(const QWidget *context) const override;
    QWidget *overlayHost(QWidget *context) const override;
    void closeApplication() override;
};
