#pragma once

#include "shared/objects/base/gradient_flow.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

struct CustomButtonOptions
{
    bool isLoading = false;
    QString caption;
    std::function<void()> onPressed;
    double width = 0;
    // Above 0: this share of the screen width instead of `width`.
    double widthFactor = 0;
    double height = 48;
    // Above 0: screenHeight(heightFactor, min: minHeight, max: maxHeight) instead of `height`.
    double heightFactor = 0;
    double minHeight = 0;
    double maxHeight = 0;
    double fontSize = 18;
    // The fill without a gradient.
    QColor color = QColor(0xFF2855AE);
    bool useGradient = true;
    std::optional<QColor> baseColor;
    bool showArrow = false;
    std::optional<GradientFlow> gradientFlow;
};

// A wide button with rounded corners on a two-colour gradient; while loading, a white progress
// indicator in place of the button.
class CustomButton : public QWidget
{
    Q_OBJECT

public:
    explicit CustomButton(CustomButtonOptions options, QWidget *parent = nullptr);

    QColor gradientStart() const { return m_start; }
    QColor gradientEnd() const { return m_end; }
    QColor captionColor() const { return m_captionColor; }
    // None while loading.
    QPushButton *button() const { return m_button; }
    const CustomButtonOptions &options() const { return m_options; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateSize();

    CustomButtonOptions m_options;
    QColor m_start;
    QColor m_end;
    QColor m_captionColor;
    QPushButton *m_button = nullptr;
};
