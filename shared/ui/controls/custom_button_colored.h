#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class BuildCachedNetworkImage;

struct CustomButtonColoredOptions
{
    QString caption;
    std::function<void()> onTap;
    // 0 or less: the screen width.
    double width = 0;
    // 0 or less: 10 % of the screen height.
    double height = 0;
    QColor color = QColor(0xFF2855AE);
    QString iconUrl;
};

// A menu tile: a rounded card bordered and striped at the left in `color`, the caption, and the
// server's picture at the right.
class CustomButtonColored : public QWidget
{
    Q_OBJECT

public:
    explicit CustomButtonColored(CustomButtonColoredOptions options, QWidget *parent = nullptr);

    BuildCachedNetworkImage *picture() const { return m_picture; }
    int stripWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateSize();

    CustomButtonColoredOptions m_options;
    BuildCachedNetworkImage *m_picture;
};
