// The library window's exports: the part shown as the chosen format writes it, and a selection
// or a whole entry through the catalogue, on a thread of their own with a progress bar and
// Cancel.
#include "catalogue/catalogue_parts.h"
#include "library/library_selection.h"
#include "part/part_names.h"
#include "platform/settings_file.h"
#include "run/stored_settings.h"
#include "run/template_file.h"
#include "ui/error_display.h"
#include "ui/frm_library.h"
#include "ui/view_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcLibrary)

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

const TOutputFormat& TFrmLibrary::ChosenFormat() const
{
    const TOutputFormat* format =
        FindOutputFormat(FormatBox->currentData().toString().toStdString());
    Q_ASSERT(format != nullptr);
    return *format;
}

TOrientationChoice TFrmLibrary::Orientation() const
{
    return OrientationFor(ChosenFormat(), ChosenOrientation(*OrientationBox));
}

void TFrmLibrary::ShowOrientationState()
{
    if (FormatBox->currentIndex() < 0)
        return;
    EnableOrientationFor(*OrientationBox, ChosenFormat());
}

std::optional<std::string> TFrmLibrary::AskFolder()
{
    const platform::TIniFile ini(settingsPath_);
    const std::string kept = settings::ReadEntry(ini, settings::ExportFolder);
    const std::optional<QString> folder =
        ChooseFolder(*this, kept.empty() ? QDir::currentPath() : Text(kept));
    if (!folder)
        return std::nullopt;
    return QDir(*folder).absolutePath().toStdString();
}

void TFrmLibrary::BtnExportPartClick()
{
    if (!part_ || export_->Running())
        return;
    const std::optional<std::string> folder = AskFolder();
    if (!folder)
        return;
    ExportNote->clear();
    const TOutputFormat& format = ChosenFormat();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    std::vector<platform::TOutputFile> files;
    try {
        if (format.Write != nullptr) {
            // The very part on screen, standing as asked, named as the catalogue names it.
            TOutputContext standing;
            standing.Orientation = Orientation();
            files = PartOutput(format, part_, standing).Files;
            files.front().Name = PartStem(*part_) + std::string(format.Extension);
        } else {
            TOutputContext context;
            context.Date = platform::ShortDate();
            if (format.NeedsTemplate)
                context.TemplateLines = ReadTemplateLines(programDirectory_);
            files = MakeOutput(format, {part_->Fastener, Thread(), part_->Segments}, context).Files;
        }
        platform::WriteOutputFiles(*folder, files);
    } catch (const std::exception& error) {
        ExportNote->setText(QStringLiteral("Nothing written: %1.").arg(ui::FailureLine(error)));
        return;
    }
    QStringList names;
    for (const platform::TOutputFile& file : files)
        names << Text(file.Name);
    ExportNote->setText(
        QStringLiteral("Written: %1 in %2").arg(names.join(QStringLiteral(", ")), Text(*folder)));
    ui::GuardHandler([&] {
        platform::TIniFile ini(settingsPath_);
        settings::WriteEntry(ini, settings::ExportFolder, *folder);
    });
}

void TFrmLibrary::BtnExportSelectionClick()
{
    if (!choice_ || export_->Running())
        return;
    const TLibraryEntry& entry = *choice_->Entry;
    std::vector<std::size_t> sizes;
    for (const QModelIndex& index : SizeList->selectionModel()->selectedRows())
        sizes.push_back(std::size_t(index.row()));
    if (sizes.empty())
        sizes.push_back(choice_->Size);
    std::vector<std::string> lengths;
    for (const QListWidgetItem* item : LengthList->selectedItems())
        lengths.push_back(item->text().toStdString());
    if (lengths.empty() && LengthPlace(*choice_))
        lengths.push_back(choice_->SizeRow().Lengths[*LengthPlace(*choice_)]);
    std::vector<std::string> names = SelectedNames(entry, sizes, lengths);
    if (names.empty()) {
        ExportNote->setText(QStringLiteral("Nothing chosen to export: choose sizes and the "
                                           "standard lengths they list."));
        return;
    }
    const QString what =
        names.size() == 1 ? Text(names.front()) : QStringLiteral("%1 parts").arg(names.size());
    ExportMany(NamedPartsSelection(entry, std::move(names)), what);
}

void TFrmLibrary::BtnExportAllClick()
{
    if (!choice_ || export_->Running())
        return;
    const TLibraryEntry& entry = *choice_->Entry;
    ExportMany(WholeEntrySelection(entry),
               entry.Standard != nullptr ? Text(entry.TableName()) : Text(entry.Caption));
}

void TFrmLibrary::BtnCancelClick()
{
    export_->Cancel();
    BtnCancel->setEnabled(false);
    ExportNote->setText(
        QStringLiteral("Cancelling the export of %1 after the parts under way…").arg(exportWhat_));
}

void TFrmLibrary::ExportMany(const TCatalogueSelection& selection, const QString& what)
{
    const std::optional<std::string> folder = AskFolder();
    if (!folder)
        return;
    const TOutputFormat& format = ChosenFormat();
    TCatalogueOptions options;
    options.Format = &format;
    options.Parts = selection;
    options.Jobs = ExportJobs;
    options.Context.Segments = kDefaultSolidSegments;
    options.Context.Thread = Thread();
    options.Context.Orientation = Orientation();
    const bool iso = options.Context.Thread.Mode == TThreadMode::Iso;
    options.Options = {{"format", std::string(format.Word)},
                       {"segments", std::to_string(kDefaultSolidSegments)},
                       {"thread", iso ? "iso" : "plain"}};
    if (const auto orient = OrientationOption(format, options.Context.Orientation))
        options.Options.push_back(*orient);
    if (iso)
        options.Options.insert(options.Options.end(),
                               {{"tolerance", "6g/6H"}, {"clearance", "0"}, {"pitch", "coarse"}});
    try {
        if (format.NeedsDate)
            options.Context.Date = platform::ShortDate();
        if (format.NeedsTemplate)
            options.Context.TemplateLines = ReadTemplateLines(programDirectory_);
    } catch (const std::exception& error) {
        ExportNote->setText(QStringLiteral("Nothing written: %1.").arg(ui::FailureLine(error)));
        return;
    }
    exportWhat_ = what;
    exportFolder_ = *folder;
    Progress->setRange(0, int(CatalogueParts(selection).size()));
    Progress->setValue(0);
    sinceProgress_.invalidate();
    export_->Start(exportFolder_, std::move(options));
    if (ExportShowDelayMs > 0)
        exportShowTimer_->start(ExportShowDelayMs);
    else
        ShowExporting();
}

void TFrmLibrary::ShowExporting()
{
    if (!export_->Running())
        return;
    SetExporting(true);
    ExportNote->setText(
        QStringLiteral("Exporting %1 into %2…").arg(exportWhat_, Text(exportFolder_)));
}

void TFrmLibrary::ExportProgressed(std::size_t done, std::size_t total)
{
    // A window with a software-drawn OpenGL view takes milliseconds to draw: the bar moves a
    // few times a second, not with every part.
    if (sinceProgress_.isValid() && sinceProgress_.elapsed() < kProgressStepMs && done < total)
        return;
    sinceProgress_.start();
    Progress->setMaximum(int(total));
    Progress->setValue(int(done));
}

void TFrmLibrary::ExportFinished(TLibraryExportEnd end)
{
    exportShowTimer_->stop();
    SetExporting(false);
    const QString files = QStringLiteral("%1 files written").arg(end.FilesWritten);
    QString text;
    if (!end.Error.empty()) {
        text = QStringLiteral("The export of %1 stopped: %2. %3, no manifest.")
                   .arg(exportWhat_, Text(end.Error), files);
    } else if (end.Cancelled) {
        text = QStringLiteral("The export of %1 was cancelled: %2 of %3 parts' files written, "
                              "no manifest.")
                   .arg(exportWhat_)
                   .arg(end.FilesWritten)
                   .arg(end.Parts);
    } else if (!end.Failures.empty()) {
        text = QStringLiteral("The export of %1 failed for %2 of %3 parts (%4); %5, and the "
                              "manifest marks the failed ones.")
                   .arg(exportWhat_)
                   .arg(end.Failures.size())
                   .arg(end.Parts)
                   .arg(Text(end.Failures.front()), files);
    } else {
        text = QStringLiteral("Written: %1, %2 with manifest.json and manifest.csv in %3 "
                              "(%4 s).")
                   .arg(exportWhat_, files, Text(exportFolder_))
                   .arg(double(end.Nanoseconds) / 1e9, 0, 'f', 2);
        ui::GuardHandler([this] {
            platform::TIniFile ini(settingsPath_);
            settings::WriteEntry(ini, settings::ExportFolder, exportFolder_);
        });
    }
    ExportNote->setText(text);
    qCInfo(lcLibrary).noquote() << QStringLiteral("export of %1: %2 files in %3 ms")
                                       .arg(exportWhat_)
                                       .arg(end.FilesWritten)
                                       .arg(double(end.Nanoseconds) / 1e6, 0, 'f', 1);
    lastExport_ = std::move(end);
    emit ExportEnded();
}

void TFrmLibrary::SetExporting(bool exporting)
{
    Progress->setVisible(exporting);
    BtnCancel->setVisible(exporting);
    BtnCancel->setEnabled(exporting);
    BtnExportPart->setEnabled(!exporting && part_ != nullptr);
    BtnExportSelection->setEnabled(!exporting);
    BtnExportAll->setEnabled(!exporting);
    FormatBox->setEnabled(!exporting);
    ThreadBox->setEnabled(!exporting);
    if (exporting)
        OrientationBox->setEnabled(false);
    else
        ShowOrientationState();
}
