// The error box and the replaceable display that shows it.
#include "ui/error_display.h"

#include "model/version.h"
#include "platform/platform.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace ui {
namespace {

void ShowErrorBox(const QString& text)
{
    MakeErrorBox(text, QApplication::activeWindow())->exec();
}

TErrorDisplay& CurrentDisplay()
{
    static TErrorDisplay display = &ShowErrorBox;
    return display;
}

} // namespace

TErrorDisplay SetErrorDisplay(TErrorDisplay display)
{
    return std::exchange(CurrentDisplay(), std::move(display));
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text, QWidget* parent)
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                                      text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("ErrorBox"));
    return box;
}

void ShowError(const std::exception& error)
{
    QString text = QString::fromStdString(error.what()) + QLatin1Char('.');
    // The system's reason, where there is one, stands under the message.
    const std::string reason = platform::ReasonOf(error);
    if (!reason.empty())
        text += QStringLiteral("\n") + QString::fromStdString(reason);
    CurrentDisplay()(text);
}

QString FailureLine(const std::exception& error)
{
    QString text = QString::fromStdString(error.what());
    const std::string reason = platform::ReasonOf(error);
    if (!reason.empty())
        text += QStringLiteral(": ") + QString::fromStdString(reason);
    return text;
}

} // namespace ui
