// The library window: the finder (search, tree, sizes and lengths), the drawing, the part's
// sheet, and the export bar with its progress.
#include "ui/frm_library.h"

#include "library/library_search.h"
#include "part/part_names.h"
#include "platform/settings_file.h"
#include "run/stored_settings.h"
#include "ui/error_display.h"
#include "ui/part_view.h"
#include "ui/window_place.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

// The category lets through warnings and worse unless logging rules say otherwise, so the timing
// line that PartDrawn writes at info level stays silent until torvex.library.info is turned on.
Q_LOGGING_CATEGORY(lcLibrary, "torvex.library", QtWarningMsg)

namespace {

constexpr int kStartWidth = 1080;
constexpr int kStartHeight = 660;
// The tree's items keep the address of their library entry under this role, as an integer.
// FillTree writes it and EntryOf reads it back, so both have to agree on the role and on the
// quintptr type.
constexpr int kEntryRole = Qt::UserRole;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// This is what ChooseFolder holds until something else is assigned to it. A cancelled dialog
// returns an empty path, which becomes an unset optional, so callers have one way to tell that no
// folder was chosen.
std::optional<QString> RunFolderDialog(QWidget& parent, const QString& start)
{
    const QString folder =
        QFileDialog::getExistingDirectory(&parent, QStringLiteral("Export into"), start);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

// Null comes back for a null item and also for a group heading: FillTree stores nothing on
// headings, and an unset QVariant converts to 0. The pointer is the address taken in FillTree, so
// it is good only while the entries of LibraryTree() stay where they were then.
const TLibraryEntry* EntryOf(const QTreeWidgetItem* item)
{
    return item == nullptr ? nullptr
                           : reinterpret_cast<const TLibraryEntry*>(
                                 item->data(0, kEntryRole).value<quintptr>());
}

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // The flags are set whole, so the editable flag that a new table item has by default is
    // dropped.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& headings)
{
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

QListWidget* MakeList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QWidget* Titled(QWidget* parent, const QString& title, QWidget* body)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* label = new QLabel(title, box);
    // The buddy makes the & letter of the title work: Alt with that letter moves the focus to the
    // body, since a label can't take it itself.
    label->setBuddy(body);
    column->addWidget(label);
    column->addWidget(body, 1);
    return box;
}

} // namespace

// A choice of a part, choice_, drives the window. Search, tree and lists each turn their input
// into a new choice and hand it to Choose; ShowChoice then brings the controls and the sheet in
// line with it and asks the builder for the part. The result comes back later in PartBuilt, which
// fills in the measures and gives the geometry to the view, and PartDrawn reports the end. The
// controls have to exist before the first choice is made, because ShowChoice writes to nearly all
// of them.
TFrmLibrary::TFrmLibrary(std::string programDirectory, std::string settingsPath, QWidget* parent)
    : QWidget(parent, Qt::Window), ChooseFolder(&RunFolderDialog),
      ExportJobs(std::max(1, int(std::thread::hardware_concurrency()))),
      programDirectory_(std::move(programDirectory)), settingsPath_(std::move(settingsPath))
{
    setObjectName(QStringLiteral("FrmLibrary"));
    setWindowTitle(QStringLiteral("Torvex Library"));
    // The program ends with its main window, whether or not the library is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // PartBuilt changes widgets, so the builder has to deliver this call on the window's own
    // thread. The same holds for the two callbacks of the export below.
    builder_ = std::make_unique<TLibraryBuilder>(
        [this](TLibraryBuild built) { PartBuilt(std::move(built)); });
    export_ = std::make_unique<TLibraryExport>(
        [this](std::size_t done, std::size_t total) { ExportProgressed(done, total); },
        [this](TLibraryExportEnd end) { ExportFinished(std::move(end)); });
    busyTimer_ = new QTimer(this);
    busyTimer_->setSingleShot(true);
    busyTimer_->setInterval(kBusyDelayMs);
    connect(busyTimer_, &QTimer::timeout, this, &TFrmLibrary::ShowBusy);
    exportShowTimer_ = new QTimer(this);
    exportShowTimer_->setSingleShot(true);
    connect(exportShowTimer_, &QTimer::timeout, this, &TFrmLibrary::ShowExporting);
    CreateControls();
    resize(kStartWidth, kStartHeight);

    const platform::TIniSnapshot ini = platform::TIniFile(settingsPath_).Snapshot();
    ShowOrientation(*OrientationBox, StoredOrientation(ini, settings::LibraryOrientation));
    const std::string last = settings::ReadEntry(ini, settings::LibraryLastPart);
    // The last part is stored as a name and found again by the ordinary search, which chooses it
    // on success. If the name is no longer found, Search has already put up its message and close
    // names; they are hidden again, since the user has searched for nothing yet, and the first
    // entry of the tree is chosen at its first size.
    if (last.empty() || !Search(Text(last))) {
        ShowNote({});
        SearchNote->hide();
        CloseList->hide();
        Choose(DefaultChoice(LibraryTree().front().Entries.front(), 0));
    }
}

// The export and the builder go first (each waits for its thread), while the window is whole;
// what the children signal on their way out must not reach it.
TFrmLibrary::~TFrmLibrary()
{
    export_.reset();
    builder_.reset();
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// At most one library window is made this way. Closing it only hides it, as it isn't set to be
// deleted on close, and topLevelWidgets lists hidden windows too, so the next call finds it with
// its choice and lists intact. The two paths count only when the window is first made. The
// opener's window becomes its parent and so deletes it.
TFrmLibrary& TFrmLibrary::Open(QWidget& opener, const std::string& programDirectory,
                               const std::string& settingsPath)
{
    TFrmLibrary* library = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TFrmLibrary*>(window))
            library = found;
    if (library == nullptr)
        library = new TFrmLibrary(programDirectory, settingsPath, opener.window());
    library->show();
    library->raise();
    library->activateWindow();
    return *library;
}

void TFrmLibrary::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(CreateFinder());
    splitter->addWidget(CreateStage());
    splitter->addWidget(CreateSheet());
    // Only the stage has a stretch factor, so a wider window gives its extra width to the drawing
    // while the finder and the sheet keep theirs. The starting sizes add up to 1060, against 1080
    // - 2 * 6 = 1068 inside the margins, which leaves a little for the splitter's handles.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 0);
    splitter->setSizes({270, 470, 320});
    layout->addWidget(splitter, 1);
    layout->addWidget(CreateBar());

    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    auto* find = new QAction(QStringLiteral("Find"), this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        SearchBox->setFocus();
        SearchBox->selectAll();
    });
    addAction(find);
}

QWidget* TFrmLibrary::CreateFinder()
{
    auto* finder = new QWidget(this);
    auto* column = new QVBoxLayout(finder);
    column->setContentsMargins(0, 0, 0, 0);

    SearchBox = new QLineEdit(finder);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setPlaceholderText(QStringLiteral("ISO4017-M10x35, M10B 35 ..."));
    SearchBox->setToolTip(
        QStringLiteral("A designation or a name, then Enter: ISO4017-M10x35, \"iso 4017 m10x35\", "
                       "\"Hexagon head screw ISO 4017 - M10 x 35 - 8.8\", M10B 35, M10M (Ctrl+F)"));
    SearchBox->setClearButtonEnabled(true);
    connect(SearchBox, &QLineEdit::returnPressed, this, &TFrmLibrary::SearchEntered);
    column->addWidget(Titled(finder, QStringLiteral("&Find:"), SearchBox));

    SearchNote = new QLabel(finder);
    SearchNote->setObjectName(QStringLiteral("SearchNote"));
    SearchNote->setWordWrap(true);
    SearchNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SearchNote->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; color: #3a2c00; "
                                             "padding: 4px; }"));
    SearchNote->hide();
    column->addWidget(SearchNote);

    CloseList = new QListWidget(finder);
    CloseList->setObjectName(QStringLiteral("CloseList"));
    CloseList->setToolTip(QStringLiteral("Names close to the text: click one to show it"));
    CloseList->setMaximumHeight(150);
    CloseList->hide();
    // A successful or failed search clears CloseList and so deletes the clicked item. Its text is
    // copied out for each call before that happens; nothing may use the item after Search.
    const auto searchClose = [this](QListWidgetItem* item) {
        SearchBox->setText(item->text());
        Search(item->text());
    };
    connect(CloseList, &QListWidget::itemClicked, this, searchClose);
    connect(CloseList, &QListWidget::itemActivated, this, searchClose);
    column->addWidget(CloseList);

    Tree = new QTreeWidget(finder);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    Tree->setColumnCount(1);
    // The tree is filled before its signal is connected, so that building it can't look like a
    // choice by the user.
    FillTree();
    connect(Tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { TreeChosen(item); });
    column->addWidget(Titled(finder, QStringLiteral("&Parts:"), Tree), 3);

    SizeList = MakeList(finder, "SizeList");
    SizeList->setToolTip(QStringLiteral("Ctrl or Shift and click to choose several for "
                                        "Export Selection"));
    // The part shown follows the current row, not the selection. A click with Ctrl or Shift
    // therefore adds to what Export Selection would write and also shows the size clicked last.
    connect(SizeList, &QListWidget::currentRowChanged, this, &TFrmLibrary::SizeChosen);
    LengthList = MakeList(finder, "LengthList");
    LengthList->setToolTip(SizeList->toolTip());
    connect(LengthList, &QListWidget::currentRowChanged, this, &TFrmLibrary::LengthChosen);
    auto* lists = new QHBoxLayout;
    lists->addWidget(Titled(finder, QStringLiteral("&Sizes:"), SizeList));
    lists->addWidget(Titled(finder, QStringLiteral("&Lengths:"), LengthList));
    column->addLayout(lists, 2);
    return finder;
}

void TFrmLibrary::FillTree()
{
    for (const TLibraryGroup& group : LibraryTree()) {
        auto* top = new QTreeWidgetItem(Tree, {Text(group.Caption)});
        // A heading is enabled, so it can be opened and closed, but not selectable. It can still
        // become the current item by keyboard, which is why TreeChosen has to accept an item
        // without an entry.
        top->setFlags(Qt::ItemIsEnabled);
        for (const TLibraryEntry& entry : group.Entries) {
            auto* item = new QTreeWidgetItem(top, {Text(entry.Caption)});
            item->setData(0, kEntryRole, QVariant::fromValue(reinterpret_cast<quintptr>(&entry)));
            item->setToolTip(0, Text(entry.Caption));
        }
    }
    Tree->expandAll();
}

QWidget* TFrmLibrary::CreateStage()
{
    auto* stage = new QWidget(this);
    stage->setObjectName(QStringLiteral("Stage"));
    stage->setMinimumSize(240, 200);
    auto* grid = new QGridLayout(stage);
    grid->setContentsMargins(0, 0, 0, 0);
    // View stays null where OpenGL is missing, and that is the test the rest of the window uses:
    // RequestPart then asks for no geometry, and PartBuilt reports the part as shown without
    // waiting for a drawing.
    if (TPartView::OpenGLAvailable()) {
        View = new TPartView(stage);
        View->setToolTip(QStringLiteral("Drag to turn, right or middle drag to move, wheel to "
                                        "zoom; double click shows the whole part"));
        grid->addWidget(View, 0, 0);
        connect(View, &TPartView::PartDrawn, this, &TFrmLibrary::PartDrawn);
        connect(View, &TPartView::OpenGLFailed, this, &TFrmLibrary::ShowWithoutOpenGL);
    }
    // The label is made even when there is a view, because OpenGL can still fail later and
    // OpenGLFailed then needs somewhere to put the reason. View, NoOpenGL, Busy and Note all share
    // cell 0, 0 of the grid; those made later lie on top, so the two notes appear over the
    // drawing.
    NoOpenGL = new QLabel(stage);
    NoOpenGL->setObjectName(QStringLiteral("NoOpenGL"));
    NoOpenGL->setAlignment(Qt::AlignCenter);
    NoOpenGL->setWordWrap(true);
    NoOpenGL->setMargin(24);
    grid->addWidget(NoOpenGL, 0, 0);
    if (View == nullptr)
        ShowWithoutOpenGL(QStringLiteral("no OpenGL context could be made"));
    else
        NoOpenGL->hide();

    Busy = new QLabel(QStringLiteral("Building the part…"), stage);
    Busy->setObjectName(QStringLiteral("Busy"));
    Busy->setMargin(6);
    Busy->setStyleSheet(QStringLiteral("QLabel { background: #2f3b4c; color: white; }"));
    // Mouse events pass through the label to the view below, so a drag that starts on the label
    // still turns the part.
    Busy->setAttribute(Qt::WA_TransparentForMouseEvents);
    Busy->hide();
    grid->addWidget(Busy, 0, 0, Qt::AlignRight | Qt::AlignTop);

    Note = new QLabel(stage);
    Note->setObjectName(QStringLiteral("Note"));
    Note->setMargin(6);
    Note->setWordWrap(true);
    Note->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; color: #3a2c00; }"));
    Note->setAttribute(Qt::WA_TransparentForMouseEvents);
    Note->hide();
    grid->addWidget(Note, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    return stage;
}

QWidget* TFrmLibrary::CreateSheet()
{
    auto* sheet = new QWidget(this);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    Title = new QLabel(sheet);
    Title->setObjectName(QStringLiteral("Title"));
    Title->setWordWrap(true);
    Title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = Title->font();
    bold.setBold(true);
    Title->setFont(bold);
    column->addWidget(Title);

    DimensionTable =
        MakeTable(sheet, "DimensionTable", {QStringLiteral("Dimension"), QStringLiteral("Value")});
    column->addWidget(Titled(sheet, QStringLiteral("&Dimensions:"), DimensionTable), 3);
    SourceText = new QLabel(sheet);
    SourceText->setObjectName(QStringLiteral("SourceText"));
    SourceText->setWordWrap(true);
    SourceText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(SourceText);
    MeasureTable =
        MakeTable(sheet, "MeasureTable",
                  {QStringLiteral("Measure"), QStringLiteral("Value"), QStringLiteral("From")});
    column->addWidget(Titled(sheet, QStringLiteral("&Measures:"), MeasureTable), 2);
    return sheet;
}

QWidget* TFrmLibrary::CreateBar()
{
    auto* bar = new QWidget(this);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 4, 0, 0);
    auto* row = new QHBoxLayout;

    auto* threadLabel = new QLabel(QStringLiteral("&Thread:"), bar);
    ThreadBox = new QComboBox(bar);
    ThreadBox->setObjectName(QStringLiteral("ThreadBox"));
    ThreadBox->addItems({QStringLiteral("Plain"), QStringLiteral("ISO")});
    ThreadBox->setToolTip(QStringLiteral("Plain shaft and bore, or a true ISO metric thread "
                                         "(coarse pitch, 6g for bolts, 6H for nuts), shown and "
                                         "exported"));
    threadLabel->setBuddy(ThreadBox);
    // The items are added before this connection, as adding the first one moves the index from -1
    // to 0 and would count as a change. A thread picked before there is a choice has nothing to
    // build, and RequestPart reads choice_ without checking it.
    connect(ThreadBox, &QComboBox::currentIndexChanged, this, [this] {
        if (choice_)
            RequestPart();
    });

    auto* formatLabel = new QLabel(QStringLiteral("F&ormat:"), bar);
    FormatBox = new QComboBox(bar);
    FormatBox->setObjectName(QStringLiteral("FormatBox"));
    FormatBox->setToolTip(QStringLiteral("The format of the exported files; standard parts are "
                                         "written as solids only"));
    formatLabel->setBuddy(FormatBox);
    // ShowFormats fills this box with its signals blocked and calls ShowOrientationState itself,
    // so this connection serves the changes made by the user.
    connect(FormatBox, &QComboBox::currentIndexChanged, this, &TFrmLibrary::ShowOrientationState);

    auto* orientationLabel = new QLabel(QStringLiteral("O&rientation:"), bar);
    OrientationBox = new QComboBox(bar);
    OrientationBox->setObjectName(QStringLiteral("OrientationBox"));
    FillOrientationBox(*OrientationBox);
    orientationLabel->setBuddy(OrientationBox);

    BtnExportPart = new QPushButton(QStringLiteral("Export &Part..."), bar);
    BtnExportPart->setObjectName(QStringLiteral("BtnExportPart"));
    BtnExportPart->setToolTip(QStringLiteral("Write the part shown into a folder"));
    // There is no part to write until the first build succeeds; PartBuilt enables the button then.
    BtnExportPart->setEnabled(false);
    connect(BtnExportPart, &QPushButton::clicked, this, &TFrmLibrary::BtnExportPartClick);
    BtnExportSelection = new QPushButton(QStringLiteral("Export S&election..."), bar);
    BtnExportSelection->setObjectName(QStringLiteral("BtnExportSelection"));
    BtnExportSelection->setToolTip(QStringLiteral(
        "Write the sizes chosen in the list at the lengths chosen in theirs, with a manifest"));
    connect(BtnExportSelection, &QPushButton::clicked, this, &TFrmLibrary::BtnExportSelectionClick);
    BtnExportAll = new QPushButton(QStringLiteral("Export &All..."), bar);
    BtnExportAll->setObjectName(QStringLiteral("BtnExportAll"));
    BtnExportAll->setToolTip(QStringLiteral("Write every part of the chosen standard or type at "
                                            "every standard length, with a manifest"));
    connect(BtnExportAll, &QPushButton::clicked, this, &TFrmLibrary::BtnExportAllClick);

    Progress = new QProgressBar(bar);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setFormat(QStringLiteral("%v of %m parts"));
    Progress->hide();
    BtnCancel = new QPushButton(QStringLiteral("&Cancel"), bar);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setToolTip(QStringLiteral("Stop the export after the parts under way; no "
                                         "manifest is written"));
    BtnCancel->hide();
    // Shown and hidden in places kept for them, so that nothing moves round the drawing, which
    // would draw it again.
    for (QWidget* widget : {static_cast<QWidget*>(Progress), static_cast<QWidget*>(BtnCancel)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmLibrary::BtnCancelClick);

    // The choices of what is written on one line, the exports under way and to start below
    // it: on one line they would be wider than the window.
    row->addWidget(threadLabel);
    row->addWidget(ThreadBox);
    row->addSpacing(10);
    row->addWidget(formatLabel);
    row->addWidget(FormatBox);
    row->addSpacing(10);
    row->addWidget(orientationLabel);
    row->addWidget(OrientationBox);
    row->addStretch(1);
    rows->addLayout(row);
    auto* actions = new QHBoxLayout;
    actions->addWidget(Progress, 1);
    actions->addWidget(BtnCancel);
    actions->addWidget(BtnExportPart);
    actions->addWidget(BtnExportSelection);
    actions->addWidget(BtnExportAll);
    rows->addLayout(actions);

    ExportNote = new QLabel(bar);
    ExportNote->setObjectName(QStringLiteral("ExportNote"));
    ExportNote->setWordWrap(true);
    // Room for two lines is kept from the start, so a note of that length can come and go without
    // changing the height of the drawing above.
    ExportNote->setMinimumHeight(2 * ExportNote->fontMetrics().lineSpacing());
    ExportNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ExportNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows->addWidget(ExportNote);
    return bar;
}

void TFrmLibrary::ShowWithoutOpenGL(const QString& why)
{
    // This can be reached from a signal of the view itself, so the view is hidden at once but
    // deleted only when control is back in the event loop; deleting it here would destroy an
    // object whose method is still running. Setting View to null at once keeps later builds from
    // drawing into it.
    if (View != nullptr) {
        View->hide();
        View->deleteLater();
        View = nullptr;
    }
    NoOpenGL->setText(QStringLiteral("The 3-D drawing needs OpenGL, and this display gives none "
                                     "(%1). Everything else works: the sheet beside tells what "
                                     "the part is and measures, and the exports write it.")
                          .arg(why));
    NoOpenGL->show();
}

void TFrmLibrary::showEvent(QShowEvent* event)
{
    // Before the window is first mapped: at its last place, and inside the screen's area at
    // whatever scale the desktop has.
    if (!placed_) {
        // The stored place is applied on the first show only. When the window is closed and opened
        // again in the same run, it stays where the user left it.
        placed_ = true;
        const platform::TIniSnapshot ini = platform::TIniFile(settingsPath_).Snapshot();
        ui::PlaceOnScreen(*this, settings::StoredWindowPlace(ini, settings::LibraryWindowPlace),
                          QSize(kStartWidth, kStartHeight));
    }
    QWidget::showEvent(event);
}

void TFrmLibrary::closeEvent(QCloseEvent* event)
{
    // An export under way goes on while the window is closed; it ends with the program.
    ui::GuardHandler([this] {
        platform::TIniFile ini(settingsPath_);
        // The name written here is what the constructor passes to Search next time, so ChoiceName
        // has to produce text that FindInLibrary accepts.
        if (choice_)
            settings::WriteEntry(ini, settings::LibraryLastPart, ChoiceName(*choice_));
        // The box keeps its choice while it is greyed for a format that takes no orientation, so
        // what is stored is the user's last pick, whatever format is current.
        settings::WriteEntry(ini, settings::LibraryOrientation,
                             OrientationSettingText(ChosenOrientation(*OrientationBox)));
        settings::WriteEntry(ini, settings::LibraryWindowPlace,
                             settings::WindowPlaceText(ui::PlaceOf(*this)));
    });
    QWidget::closeEvent(event);
}

// --- Choosing

void TFrmLibrary::SearchEntered()
{
    Search(SearchBox->text());
}

// Returns whether the text named a part. On success the part is chosen and older messages are put
// away; otherwise choice_ and the drawing stay as they were, and the message appears with the
// close names, if there are any, listed under it.
bool TFrmLibrary::Search(const QString& text)
{
    const TLibraryFind found = FindInLibrary(text.toStdString());
    CloseList->clear();
    if (found.Choice) {
        SearchNote->hide();
        CloseList->hide();
        Choose(*found.Choice);
        return true;
    }
    QString note = Text(found.Message) + QLatin1Char('.');
    if (!found.CloseNames.empty())
        note += QStringLiteral(" Close names:");
    SearchNote->setText(note);
    SearchNote->show();
    for (const std::string& name : found.CloseNames)
        CloseList->addItem(Text(name));
    CloseList->setVisible(!found.CloseNames.empty());
    return false;
}

// No comparison with the old choice is made here: each call refreshes the window and requests a
// build, even for an equal choice. The handlers of the tree and the lists filter out repeats
// before they call it.
void TFrmLibrary::Choose(const TLibraryChoice& choice)
{
    choice_ = choice;
    ShowChoice();
}

void TFrmLibrary::TreeChosen(QTreeWidgetItem* item)
{
    const TLibraryEntry* entry = EntryOf(item);
    // Headings have no entry, and the entry already shown needs no new build. The test of choice_
    // covers the time before the first choice, when there is nothing to carry over to the new
    // entry.
    if (entry == nullptr || !choice_ || choice_->Entry == entry)
        return;
    Choose(ChoiceInEntry(*choice_, *entry));
}

void TFrmLibrary::SizeChosen(int row)
{
    if (!choice_ || row < 0 || std::size_t(row) == choice_->Size)
        return;
    // The flag is up only while Choose runs. It reaches ShowLists through ShowChoice and tells it
    // to keep the lengths selected so far. The guard lowers it even if something throws, as a flag
    // left up would make later choices from the tree or the search keep old lengths too.
    sizeClicked_ = true;
    const auto done = qScopeGuard([this] { sizeClicked_ = false; });
    Choose(ChoiceWithSize(*choice_, std::size_t(row)));
}

void TFrmLibrary::LengthChosen(int row)
{
    if (!choice_ || row < 0)
        return;
    TLibraryChoice choice = *choice_;
    // Rows of LengthList match the indexes of Lengths because ShowLists fills the one from the
    // other in order. If they ever differed, at() would throw rather than read past the end.
    choice.Length = LengthValue(choice.SizeRow().Lengths.at(std::size_t(row)));
    if (choice != *choice_)
        Choose(choice);
}

// Needs choice_ to be set. Everything that can be told without the solid is updated at once, and
// the build is requested last, so the window answers immediately even when the part takes long to
// build.
void TFrmLibrary::ShowChoice()
{
    for (QTreeWidgetItemIterator it(Tree); *it != nullptr; ++it)
        if (EntryOf(*it) == choice_->Entry && Tree->currentItem() != *it) {
            // With the signals blocked, moving the tree to a part found by search isn't taken for
            // a click on it. The tree still repaints, since the view listens to its model and not
            // to the signals blocked here.
            const QSignalBlocker quiet(Tree);
            Tree->setCurrentItem(*it);
            Tree->scrollToItem(*it);
        }
    ShowLists();
    ShowFormats();
    BtnExportAll->setText(
        choice_->Entry->Standard != nullptr
            ? QStringLiteral("Export &All of %1...").arg(Text(choice_->Entry->TableName()))
            : QStringLiteral("Export &All of the Type..."));
    ShowSheet();
    RequestPart();
}

namespace {

QStringList ListedTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Fills the list with the texts unless it holds them, and makes the row the current one, alone
// chosen unless `keepChosen`: then the texts chosen before (for an export's selection) stay
// chosen where the list has them.
void ShowList(QListWidget& list, const QStringList& texts, std::optional<std::size_t> row,
              bool keepChosen)
{
    // Clearing the list and setting its row both emit currentRowChanged, which is tied to
    // SizeChosen or LengthChosen. Unblocked, showing a choice would start another one from the
    // middle of this function.
    const QSignalBlocker quiet(list);
    // A list that already has these texts isn't refilled, as that would lose its selection. After
    // a click with Ctrl the texts are the same and the clicked row is already current, so none of
    // the branches runs and the rows picked for an export stay selected.
    if (ListedTexts(list) != texts) {
        // The selection is remembered by text, because clear() deletes the items and the new list
        // may have the same text in another row. With 25 and 30 selected in 20, 25, 30 and a new
        // list of 25, 30, 35, both are selected again, now in rows 0 and 1.
        QStringList chosen;
        if (keepChosen)
            for (const QListWidgetItem* item : list.selectedItems())
                chosen << item->text();
        list.clear();
        list.addItems(texts);
        for (int i = 0; i < list.count(); ++i)
            list.item(i)->setSelected(chosen.contains(list.item(i)->text()));
        // Select adds the current row to the rows just restored; the plain setCurrentRow could
        // replace them. An unset row becomes -1, which leaves no row current.
        list.setCurrentRow(row ? int(*row) : -1, QItemSelectionModel::Select);
    } else if (!row) {
        list.setCurrentRow(-1);
        list.clearSelection();
    } else if (list.currentRow() != int(*row)) {
        list.setCurrentRow(int(*row));
    }
    if (list.currentItem() != nullptr)
        list.scrollToItem(list.currentItem());
}

} // namespace

void TFrmLibrary::ShowLists()
{
    QStringList sizes;
    for (const TLibrarySize& size : choice_->Entry->Sizes)
        sizes << Text(size.Text);
    // Sizes are never carried over: when another entry brings other sizes, the old selection is
    // dropped and only the current size is selected.
    ShowList(*SizeList, sizes, choice_->Size, false);
    QStringList lengths;
    for (const std::string& length : choice_->SizeRow().Lengths)
        lengths << Text(length);
    // Lengths chosen for a selection stay chosen while more sizes are chosen beside them.
    ShowList(*LengthList, lengths, LengthPlace(*choice_), sizeClicked_);
    LengthList->setEnabled(choice_->Entry->HasLengths());
}

void TFrmLibrary::ShowFormats()
{
    // The format is remembered by its word, not its row, because the number of rows depends on the
    // entry. If the word is missing from the new list, as when a scene format was chosen and the
    // new entry belongs to a standard, the first format is taken.
    const QString kept = FormatBox->currentData().toString();
    const QSignalBlocker quiet(FormatBox);
    FormatBox->clear();
    for (const TOutputFormat* format : OutputFormats()) {
        // The scene and RAW formats draw only Torvex's own table.
        if (format->Write == nullptr && choice_->Entry->Standard != nullptr)
            continue;
        const QString word = Text(std::string(format->Word));
        FormatBox->addItem(
            QStringLiteral("%1 (%2)").arg(word.toUpper(), Text(std::string(format->Description))),
            word);
    }
    const int place = FormatBox->findData(kept);
    FormatBox->setCurrentIndex(place >= 0 ? place : 0);
    // The blocked signals have kept this from being called for the new index, and the orientation
    // box would otherwise still show the state of the old format.
    ShowOrientationState();
}

void TFrmLibrary::ShowSheet()
{
    // The sheet is made from the request alone, so title and dimensions appear while the solid is
    // still being built. The title must have at least one character, since its first one is raised
    // to upper case below.
    sheet_ = MakePartSheet(RequestOf(*choice_));
    QString title = Text(sheet_.Title);
    title[0] = title[0].toUpper(); // "Bolt with hexagon head M10 x 35"
    Title->setText(title);
    DimensionTable->setRowCount(int(sheet_.Dimensions.size()));
    for (std::size_t i = 0; i < sheet_.Dimensions.size(); ++i) {
        DimensionTable->setItem(int(i), 0, Cell(Text(sheet_.Dimensions[i].Name)));
        DimensionTable->setItem(int(i), 1, Cell(Text(sheet_.Dimensions[i].Value)));
    }
    SourceText->setText(
        Text((sheet_.Source.empty() ? sheet_.Table : sheet_.Table + ", from " + sheet_.Source) +
             ". " + sheet_.Note));
    // Measures come from the finished solid. The old ones are removed here so that they don't
    // stand beside the dimensions of another part; ShowMeasures fills the table when the build
    // arrives.
    MeasureTable->setRowCount(0);
}

void TFrmLibrary::ShowMeasures()
{
    // Needs part_, so PartBuilt calls this only after storing the new part. The result is also
    // kept in sheet_, which then describes the part completely.
    sheet_.Measures = PartMeasures(*part_);
    MeasureTable->setRowCount(int(sheet_.Measures.size()));
    for (std::size_t i = 0; i < sheet_.Measures.size(); ++i) {
        const TPartMeasure& measure = sheet_.Measures[i];
        MeasureTable->setItem(int(i), 0, Cell(Text(measure.Name)));
        MeasureTable->setItem(int(i), 1, Cell(Text(measure.Text())));
        MeasureTable->setItem(int(i), 2,
                              Cell(measure.Source == TMeasureSource::Solid
                                       ? QStringLiteral("measured")
                                       : Text(measure.SourceText)));
    }
}

TThreadOptions TFrmLibrary::Thread() const
{
    TThreadOptions thread;
    // Index 1 is ISO by the order in which CreateBar adds the items; a new item put before it
    // would change the meaning of this test.
    thread.Mode = ThreadBox->currentIndex() == 1 ? TThreadMode::Iso : TThreadMode::Plain;
    thread.SegmentsPerTurn = kDefaultSolidSegments;
    return thread;
}

// ShowSheet and RequestPart both get their request here, so the sheet and the solid describe the
// same choice with the same thread and segments.
TPartRequest TFrmLibrary::RequestOf(const TLibraryChoice& choice) const
{
    return ChoiceRequest(choice, Thread(), kDefaultSolidSegments);
}

void TFrmLibrary::RequestPart()
{
    // The clock restarts with each request, so the time reported by PartShown counts from the
    // latest one.
    sinceChoice_.start();
    builder_->Request(RequestOf(*choice_), View != nullptr);
    // A timer already running is left alone. Restarting it on each request would let a quick run
    // of choices, each within kBusyDelayMs of the one before, put off the busy label for as long
    // as the run lasts.
    if (!busyTimer_->isActive() && !Busy->isVisible())
        busyTimer_->start();
}

void TFrmLibrary::ShowBusy()
{
    // The build may have ended by the time the timer fires, so the builder is asked again before
    // the label goes up.
    if (builder_->Busy())
        Busy->show();
}

void TFrmLibrary::PartBuilt(TLibraryBuild built)
{
    busyTimer_->stop();
    Busy->hide();
    buildNanoseconds_ = built.BuildNanoseconds;
    // A failed build leaves part_ and the drawing as they were, and the note names the part still
    // on view so that it isn't taken for the one just chosen. The export button isn't touched
    // either. On the very first build there is no earlier part, and the note holds the error
    // alone.
    if (!built.Part) {
        QString note = Text(built.Error);
        if (part_)
            note += QStringLiteral(". Shown is the last part, %1.").arg(Text(PartStem(*part_)));
        ShowNote(note);
        emit PartFailed();
        return;
    }
    part_ = std::move(built.Part);
    ShowNote({});
    ShowMeasures();
    // While an export is running the button stays off, even though there is now a new part to
    // write.
    BtnExportPart->setEnabled(!export_->Running());
    if (View != nullptr) {
        // Set before ShowPart, so that the drawing counts even if the view reports it before that
        // call returns.
        drawPending_ = true;
        View->ShowPart(std::move(built.Geometry), part_->Solid.Measures().Box,
                       std::shared_ptr<const TMesh>(part_, &part_->Solid.Mesh()));
    } else {
        // With no view there is no drawing to wait for, so the part counts as shown once its
        // measures are in the table.
        emit PartShown(sinceChoice_.nsecsElapsed());
    }
}

void TFrmLibrary::PartDrawn()
{
    // The view also draws when the part is turned or uncovered. Only the first drawing after a new
    // part ends the wait, so PartShown is emitted once for it and later drawings are ignored.
    if (!drawPending_)
        return;
    drawPending_ = false;
    const qint64 nanoseconds = sinceChoice_.nsecsElapsed();
    qCInfo(lcLibrary).noquote()
        << QStringLiteral("%1 (%2 triangles) drawn %3 ms after the choice, built in %4 ms")
               .arg(Text(PartStem(*part_)))
               .arg(part_->Solid.Measures().Triangles)
               .arg(double(nanoseconds) / 1e6, 0, 'f', 1)
               .arg(double(buildNanoseconds_) / 1e6, 0, 'f', 1);
    emit PartShown(nanoseconds);
}

void TFrmLibrary::ShowNote(const QString& text)
{
    Note->setText(text);
    // An empty text hides the note, which is how a successful build takes away the message of a
    // failed one.
    Note->setVisible(!text.isEmpty());
}
