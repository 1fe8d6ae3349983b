#pragma once

#include "shared/ui/page/my_navigator.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CubitForLojistikFisiEdit;
class QStackedLayout;

// What a page name of a flow shows: its class and how to make it. A page stays while its name
// (or its identity) and class stay; a FlowPage is then rebuilt from the new state.
struct FlowPageSpec
{
    const QMetaObject *type = nullptr;
    std::function<QWidget *()> create;
    // Names that give one identity share one page, which keeps what it holds across them.
    QString identity;

    // A page made anew as Page(args...).
    template<typename Page, typename... Args>
    static FlowPageSpec of(Args... args)
    {
        return {&Page::staticMetaObject, [args...] {
                    return new Page(args...);
                }};
    }
};

// The screen of a flow's route. On its first show it creates the flow's state holder and runs the
// flow's start steps; it shows the loading page while the page is "init" (the first page 200 ms
// after it is shown), the error page for a name the flow does not know, and the current page
// after every published state. It owns the flow's scanner handler, which it registers under its
// own route's name and removes under that same name when it goes.
class FlowRootScreen : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        std::function<std::unique_ptr<CubitForLojistikFisiEdit>()> createHolder;
        // The flow's start steps, once, right after the holder is made.
        std::function<void(FlowRootScreen *screen, CubitForLojistikFisiEdit *holder)> onInit;
        // The page the loading page leads to.
        QString firstPage;
        // Given: chooses that page by the holder's state when the loading page has waited.
        std::function<QString(CubitForLojistikFisiEdit *holder)> firstPageFor;
        // The page of a name, made over the screen's holder; none: the flow does not know it.
        std::function<std::optional<FlowPageSpec>(CubitForLojistikFisiEdit *holder,
                                                  const QString &pageName)>
                pageFor;
    };

    FlowRootScreen(const MyRouteSettings &settings, Options options, QWidget *parent = nullptr);
    ~FlowRootScreen() override;

    CubitForLojistikFisiEdit *holder() const { return m_holder.get(); }
    QWidget *currentPage() const { return m_page; }
    QString routeName() const { return m_routeName; }

    // The flow's scanner handler, while the wedge is on. It reaches the holder only while the
    // holder lives; a token it does not take goes on to the next handler.
    void registerScannerHandler(
            std::function<bool(CubitForLojistikFisiEdit &, const QString &)> onToken);
    bool hasScannerHandler() const { return !m_handlerName.isEmpty(); }

    // Closes this route.
    void closeRoute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void start();
    void rebuild();
    QWidget *errorPage();

    QString m_routeName;
    Options m_options;
    std::unique_ptr<CubitForLojistikFisiEdit> m_holder;
    QStackedLayout *m_stack = nullptr;
    QPointer<QWidget> m_page;
    // The page's name, or its identity when it has one.
    QString m_pageName;
    const QMetaObject *m_pageType = nullptr;
    bool m_started = false;
    QString m_handlerName;
};
