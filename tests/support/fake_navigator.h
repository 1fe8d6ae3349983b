#pragma once

#include "shared/ui/page/page_navigator.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// A navigator stack for screen tests: pages are pushed by the test, pops and the request to
// close the application are recorded. Installs itself while it lives.
class FakeNavigator final : public PageNavigator
{
public:
    FakeNavigator() { PageNavigator::setInstance(this); }
    ~FakeNavigator() override { PageNavigator::setInstance(nullptr); }

    void push(QWidget *page) { stack.push_back(page); }

    bool canPop(const QWidget *page) const override
    {
        const int i = stack.indexOf(const_cast<QWidget *>(page));
        return i > 0;
    }
    void pop(QWidget *page) override
    {
        popped.push_back(page);
        stack.removeAll(page);
    }
    bool isMounted(const QWidget *context) const override
    {
        if (!context)
            return false;
        for (const auto &p : stack)
            if (p && (p == context || p->isAncestorOf(context)))
                return true;
        return stack.isEmpty();
    }
    QWidget *overlayHost(QWidget *context) const override
    {
        return context ? context->window() : nullptr;
    }
    void closeApplication() override { ++closeRequests; }

    QList<QWidget *> stack;
    QList<QWidget *> popped;
    int closeRequests = 0;
};
