#include "shared/ui/controls/build_custom_colored_container.h"

#include "shared/base/util_for_colors.h"
#include "shared/extensions/empty_widget.h"
#include "shared/extensions/theme_data.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *texts(const QString &code,
               const QString &displayName,
               const QString &description,
               const QColor &color)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("coloredTexts"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const TextTheme &theme = ThemeData::current().textTheme;
    const auto add
            = [&](const QString &text, const std::optional<TextStyle> &style, const QString &name) {
                  if (text.isEmpty())
                      return;
                  if (layout->count() > 0)
                      layout->addWidget(EmptyWidget::box(std::nullopt, 6));
                  auto *label = new QLabel(text);
                  label->setObjectName(name);
                  label->setWordWrap(true);
                  label->setFont(style.value_or(TextStyle{}).toFont(label->font()));
                  label->setStyleSheet(
                          QStringLiteral("color: %1; background: transparent;").arg(color.name()));
                  layout->addWidget(label);
              };
    add(code, theme.titleSmall, QStringLiteral("coloredCode"));
    add(displayName, theme.bodySmall, QStringLiteral("coloredName"));
    add(description, theme.bodySmall, QStringLiteral("coloredDescription"));
    return box;
}

QColor textColorFor(const QColor &base)
{
    return UtilForColors::isLight(base.rgba()) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

BuildCustomColoredContainer::BuildCustomColoredContainer(QString code,
                                                         QString displayName,
                                                         QString description,
                                                         double size,
                                                         QColor baseColor,
                                                         QWidget *parent)
    : CustomColoredContainer(
            size, texts(code, displayName, description, textColorFor(baseColor)), baseColor, parent)
    , m_textColor(textColorFor(baseColor))
{}
