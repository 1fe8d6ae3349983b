#pragma once

#include "app/features/gorev_yonetimi/web_form/i_web_form_binding.h"

#include <QPointer>
#include <QWidget>

// The binding of one form control through the widget that takes its focus. The widget stays its
// parent's; the binding only follows it.
class WebFormBinding final : public IWebFormBinding
{
public:
    explicit WebFormBinding(QWidget *focusNode)
        : m_focusNode(focusNode)
    {}

    QWidget *focusNode() const override { return m_focusNode; }
    bool requestFocus() override;
    void release() override { m_focusNode = nullptr; }

private:
    QPointer<QWidget> m_focusNode;
};
