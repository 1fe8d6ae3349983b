#pragma once

class QWidget;

// What the screen kit asks of the application's navigator. The shell installs its navigator;
// until then every window holds a single page.
class PageNavigator
{
public:
    virtual ~PageNavigator() = default;

    // True when a page lies below `page` in the stack.
    virtual bool canPop(const QWidget *page) const = 0;
    // Removes `page` from the stack and shows the one below.
    virtual void pop(QWidget *page) = 0;
    // The widget still exists and its page is still in the stack.
    virtual bool isMounted(const QWidget *context) const = 0;
    // Where top cards and dialogs of `context` are laid: the application's window.
    virtual QWidget *overlayHost(QWidget *context) const = 0;
    // Asks the platform to close the application.
    virtual void closeApplication() = 0;

    static PageNavigator &instance();
    // nullptr restores the single-page default.
    static void setInstance(PageNavigator *navigator);
};

class SinglePageNavigator final : public PageNavigator
{
public:
    bool canPop(const QWidget *page) const override;
    void pop(QWidget *page) override;
    bool isMounted(const QWidget *context) const override;
    QWidget *overlayHost(QWidget *context) const override;
    void closeApplication() override;
};
