// The 3-D view window: its menus, stage and bar, the part that follows the main window's choice
// as the builder makes it, the note, the corner texts, the export, and the choices and place
// it keeps in TORVEX.INI.
#include "ui/frm_view.h"

#include "base/fixed_decimal.h"
#include "part/part_names.h"
#include "platform/settings_file.h"
#include "run/stored_settings.h"
#include "ui/error_display.h"
#include "ui/export_orientation.h"
#include "ui/frm_library.h"
#include "ui/part_export.h"
#include "ui/part_view.h"
#include "ui/view_settings.h"
#include "ui/wheel_focus.h"
#include "ui/window_place.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <charconv>

namespace {

// Draws a chosen fastener, describes it in corner texts and writes it to files on request. A
// change of choice, thread, class or segments goes through ScheduleUpdate, which merges the
// changes of one event-loop turn into a single UpdatePart; that asks builder_ for the part, and
// the result comes back in PartBuilt. part_ holds the last part that could be built, and the info
// text, the copied image's check and the export go by it, so they can lag behind the controls.
// View is null where there is no OpenGL, so code outside its creation tests it first. The
// controls' stored choices are read in the constructor, the window's place at the first show, and
// both are written back on close.
Q_LOGGING_CATEGORY(lcView, "torvex.view", QtWarningMsg)

constexpr int kStartWidth = 640;
constexpr int kStartHeight = 560;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The shortest text that reads back as the number: "40", "12.5".
std::string ShortNumber(float x)
{
    // 32 characters are more than the shortest form of a float takes, so the result needs no error
    // check. to_chars writes no terminating zero; the string is cut from the start and the end
    // pointer.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

std::string Fixed(double x, int decimals)
{
    return FixedText(x, decimals, TZeroSign::NegativeValuesOnly);
}

// The corner text: what the part is and what its solid measures.
QString InfoText(const TViewPart& part)
{
    const TFastener& fastener = part.Fastener;
    QStringList lines;
    lines << Text(fastener.Name + "  " + std::string(TypeInfo(fastener.Type).Words));
    // A part without a shaft has no length to tell, so its text is one line shorter.
    if (HasShaft(fastener.Type))
        lines << Text("Length " + ShortNumber(fastener.Dims.Length) + " mm");
    if (part.Thread) {
        const std::string report = ThreadReport(*part.Thread);
        // Only the report's part before its first colon is shown. Without a colon find gives npos,
        // and substr then keeps the whole report.
        lines << Text(report.substr(0, report.find(':')));
    }
    lines << Text(std::to_string(part.Solid.Measures().Triangles) + " triangles");
    lines << Text("Volume " + Fixed(part.Solid.Measures().Volume, 1) + " mm³");
    lines << Text("Mass " + Fixed(part.Solid.Measures().Mass, 2) + " g (steel)");
    return lines.join(QLatin1Char('\n'));
}

// "M10B L=35", "M10M": the part as the notes name it.
std::string PartWords(const TFastener& fastener)
{
    return fastener.Name +
           (HasShaft(fastener.Type) ? " L=" + ShortNumber(fastener.Dims.Length) : std::string());
}

// The kind of thread the chosen type has: none for a washer.
std::optional<TThreadKind> ThreadKindOf(const TViewChoice& choice)
{
    // There is no default branch, so a compiler that checks switches can point out an enumerator
    // added later. The return below covers a value outside the three cases.
    switch (TypeInfo(choice.Type).Thread) {
    case TThreadPlace::None:
        return std::nullopt;
    case TThreadPlace::Bore:
        return TThreadKind::Internal;
    case TThreadPlace::Shaft:
        return TThreadKind::External;
    }
    return std::nullopt;
}

// The stored class when this kind takes it, else the entry's default.
std::string StoredClass(const platform::TIniReader& ini, const settings::TEntry& entry,
                        TThreadKind kind)
{
    // A name that FindToleranceClass does not know for this kind, such as a misspelt one, is
    // replaced here. The default is taken unchecked, so each class entry's Default must itself be
    // a class of its kind.
    const std::string name = settings::ReadEntry(ini, entry);
    return FindToleranceClass(name, kind) != nullptr ? name : std::string(entry.Default);
}

// The constructor puts this into RunSaveDialog, which can be replaced. The second value it returns
// is the position of the chosen filter, and Export uses that as an index into kExportTypes.
std::optional<TFrmView::TSaveChoice> RunFileDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return TFrmView::TSaveChoice{dialog.selectedFiles().constFirst(),
                                 int(dialog.nameFilters().indexOf(dialog.selectedNameFilter()))};
}

QString NameFilter(const TExportTypeInfo& info)
{
    // The first character of Extension, its dot, is dropped because the pattern brings its own. A
    // Label "Mesh" with the Extension ".abc" gives "Mesh (*.abc *.ABC)". Extension must not be
    // empty, or substr throws.
    const QString extension = Text(std::string(info.Extension.substr(1)));
    return QStringLiteral("%1 (*.%2 *.%3)")
        .arg(Text(std::string(info.Label)), extension.toLower(), extension.toUpper());
}

} // namespace

TFrmView::TFrmView(std::string programDirectory, std::string settingsPath, QWidget* parent)
    : QWidget(parent, Qt::Window), RunSaveDialog(&RunFileDialog),
      programDirectory_(std::move(programDirectory)), settingsPath_(std::move(settingsPath))
{
    setObjectName(QStringLiteral("FrmView"));
    setWindowTitle(QStringLiteral("Torvex 3-D View"));
    // The program ends with its main window, whether or not the view is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // PartBuilt changes widgets, so the builder has to make this call on the GUI thread.
    builder_ =
        std::make_unique<TPartBuilder>([this](TBuiltPart built) { PartBuilt(std::move(built)); });
    // Delays the busy sign: PartBuilt stops this timer, so a build that ends within kBusyDelayMs
    // never makes the label flash up.
    busyTimer_ = new QTimer(this);
    busyTimer_->setSingleShot(true);
    busyTimer_->setInterval(kBusyDelayMs);
    connect(busyTimer_, &QTimer::timeout, this, &TFrmView::ShowBusy);
    // Has to exist before CreateControls, because CreateBar connects the typing in SegmentsBox to
    // its start.
    segmentsSettle_ = new QTimer(this);
    segmentsSettle_->setSingleShot(true);
    segmentsSettle_->setInterval(kSegmentsSettleMs);
    connect(segmentsSettle_, &QTimer::timeout, this, &TFrmView::SegmentsTyped);
    // The order matters: CreateMenus fills the bar made here and looks at whether View exists, and
    // RestoreChoices sets boxes that must have their entries and ranges by then.
    CreateControls();
    CreateMenus();
    RestoreChoices();
    // This size stands until the first show, when showEvent hands the same one to PlaceOnScreen
    // along with the stored place.
    resize(kStartWidth, kStartHeight);
}

// The builder goes first (it waits for a build under way), while the window is whole. The
// children go with the QWidget underneath, when this is no longer a TFrmView: what they signal
// on their way out (a box that had the focus takes its text) must not reach it.
TFrmView::~TFrmView()
{
    builder_.reset();
    // findChildren goes down the whole tree, so the boxes inside the bar and the parts of the save
    // dialog are cut off as well as the direct children.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

// The stage gets the stretch factor 1 and the bar none, so extra height goes to the drawing.
void TFrmView::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    layout->setMenuBar(MenuBar);
    layout->addWidget(CreateStage(), 1);
    layout->addWidget(CreateBar());
    CreateSaveDialog();
}

void TFrmView::CreateSaveDialog()
{
    // The dialog is made once and lives as long as the window, so the file type and the
    // orientation chosen for one export are still there for the next.
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setWindowTitle(QStringLiteral("Export"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    // The filters stand in the order of kExportTypes. Code here turns a filter's position straight
    // into an index of that table, so neither may be sorted or thinned out alone.
    QStringList filters;
    for (const TExportTypeInfo& info : kExportTypes)
        filters << NameFilter(info);
    SaveDialog1->setNameFilters(filters);
    // A change of file type changes the suggested name's extension with it.
    connect(SaveDialog1, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        const qsizetype index = SaveDialog1->nameFilters().indexOf(filter);
        if (part_ && index >= 0)
            SaveDialog1->selectFile(Text(SuggestedExportName(
                part_->Fastener, kExportTypes[static_cast<std::size_t>(index)].Type)));
        ShowExportOrientation();
    });

    // The orientation sits below the file type, where the type it depends on is chosen; the
    // platform's own dialog could hold no box of ours.
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    // Qt's own dialog lays out its controls in a grid, which is there only once the native dialog
    // has been ruled out above. The new row goes in at rowCount, below Qt's rows, so none of them
    // moves.
    auto* grid = qobject_cast<QGridLayout*>(SaveDialog1->layout());
    Q_ASSERT(grid != nullptr);
    auto* orientationLabel = new QLabel(QStringLiteral("&Orientation:"), SaveDialog1);
    OrientationBox = new QComboBox(SaveDialog1);
    OrientationBox->setObjectName(QStringLiteral("OrientationBox"));
    FillOrientationBox(*OrientationBox);
    orientationLabel->setBuddy(OrientationBox);
    const int row = grid->rowCount();
    grid->addWidget(orientationLabel, row, 0);
    grid->addWidget(OrientationBox, row, 1);
    // A name typed with a type's extension writes that type, whatever type is chosen.
    if (auto* name = SaveDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        connect(name, &QLineEdit::textChanged, this, &TFrmView::ShowExportOrientation);
    ShowExportOrientation();
}

// Enables the orientation box by the format that would really be written. The chosen filter gives
// a first answer, then the typed name may override it through ResolveExportTarget, the same call
// Export makes, so the box and the written file agree. It runs when the filter or the name changes
// and before the dialog opens.
void TFrmView::ShowExportOrientation()
{
    // indexOf gives -1 when the selected filter is not in the list; the first export type then
    // stands in.
    const qsizetype index = SaveDialog1->nameFilters().indexOf(SaveDialog1->selectedNameFilter());
    TExportType type = kExportTypes[static_cast<std::size_t>(std::max<qsizetype>(index, 0))].Type;
    // "fileNameEdit" is the object name Qt gives the name field of its own dialog. If no field has
    // that name, the chosen type decides alone.
    if (const auto* name = SaveDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        try {
            type = ResolveExportTarget(name->text().toStdString(), type).Type;
        } catch (const EExportNameError&) {
            // The export refuses the name and says why; until then the chosen type stands.
        }
    }
    // Each entry of kExportTypes must name a format that FindOutputFormat knows, since the pointer
    // is used right after the assertion, which release builds drop.
    const TOutputFormat* format = FindOutputFormat(ExportTypeInfo(type).Format);
    Q_ASSERT(format != nullptr);
    EnableOrientationFor(*OrientationBox, *format);
}

void TFrmView::CreateMenus()
{
    // The handler may take the checked state that triggered sends or nothing at all; connect
    // accepts both. That lets the two checkable actions share this helper with the plain ones.
    const auto makeAction = [this](QMenu* menu, const QString& text, const QKeySequence& key,
                                   auto handler) {
        QAction* action = menu->addAction(text);
        action->setShortcut(key);
        // Wherever the focus is in the window; a box being typed in keeps its digits.
        action->setShortcutContext(Qt::WindowShortcut);
        // The window holds the action as well as the menu does. ShowWithoutOpenGL walks the
        // window's actions and turns them off except for Export and Close, so a new action made
        // here that can do without the drawing has to be excepted there too.
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = MenuBar->addMenu(QStringLiteral("&File"));
    ExportAction = makeAction(file, QStringLiteral("&Export..."),
                              QKeySequence(Qt::CTRL | Qt::Key_E), [this] { BtnExportClick(); });
    CopyImageAction = makeAction(file, QStringLiteral("&Copy Image"), QKeySequence::Copy,
                                 [this] { CopyImage(); });
    // In the menu alone, so that it stays on where the drawing's actions go off without OpenGL.
    QAction* library = file->addAction(QStringLiteral("&Library..."));
    library->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(library, &QAction::triggered, this,
            [this] { TFrmLibrary::Open(*this, programDirectory_, settingsPath_); });
    file->addSeparator();
    CloseAction = makeAction(file, QStringLiteral("C&lose"), QKeySequence(Qt::Key_Escape),
                             [this] { close(); });

    // The digits of the number pad as most 3-D tools have them; Ctrl gives the opposite side.
    struct TLook {
        const char* Text;
        QKeySequence Key;
    };
    // The order must match the enumerators of TViewDirection, because the position in this table
    // is cast to one: entry 0, Front, becomes the direction with the value 0. LookActions is
    // filled by the same index.
    const std::array<TLook, 7> looks = {{
        {"&Front", QKeySequence(Qt::Key_1)},
        {"&Back", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"&Right", QKeySequence(Qt::Key_3)},
        {"&Left", QKeySequence(Qt::CTRL | Qt::Key_3)},
        {"&Top", QKeySequence(Qt::Key_7)},
        {"Botto&m", QKeySequence(Qt::CTRL | Qt::Key_7)},
        {"&Isometric", QKeySequence(Qt::Key_0)},
    }};
    QMenu* view = MenuBar->addMenu(QStringLiteral("&View"));
    for (std::size_t i = 0; i < looks.size(); ++i)
        LookActions[i] =
            makeAction(view, QString::fromLatin1(looks[i].Text), looks[i].Key, [this, i] {
                // View is looked up at each click and not captured, since ShowWithoutOpenGL can
                // set it to null long after the action was made.
                if (View != nullptr)
                    View->LookFrom(static_cast<TViewDirection>(i));
            });
    view->addSeparator();
    FitAction = makeAction(view, QStringLiteral("Fi&t Keeping the Direction"),
                           QKeySequence(Qt::Key_F), [this] {
                               if (View != nullptr)
                                   View->FitView();
                           });
    StartViewAction =
        makeAction(view, QStringLiteral("&Start View"), QKeySequence(Qt::Key_Home), [this] {
            if (View != nullptr)
                View->ResetView();
        });
    view->addSeparator();
    OrthographicAction =
        makeAction(view, QStringLiteral("&Orthographic"), QKeySequence(Qt::Key_5), [this](bool on) {
            if (View != nullptr)
                View->SetOrthographic(on);
        });
    OrthographicAction->setCheckable(true);
    MeasureAction = makeAction(view, QStringLiteral("Measure &Distance"), QKeySequence(Qt::Key_M),
                               [this](bool on) {
                                   if (View != nullptr)
                                       View->SetMeasuring(on);
                                   // Comes after SetMeasuring, because ShowMeasure asks View
                                   // whether it is measuring to decide between showing and hiding
                                   // the text.
                                   ShowMeasure();
                               });
    MeasureAction->setCheckable(true);

    // Both need a part; PartBuilt turns them on after the first one that succeeds, the image copy
    // only with a drawing.
    ExportAction->setEnabled(false);
    CopyImageAction->setEnabled(false);
    // When CreateStage found no OpenGL, ShowWithoutOpenGL ran before these actions existed and
    // could not turn them off, so their state is set here.
    for (QAction* action : LookActions)
        action->setEnabled(View != nullptr);
    for (QAction* action : {FitAction, StartViewAction, OrthographicAction, MeasureAction})
        action->setEnabled(View != nullptr);
}

// Puts the drawing and the labels all into cell 0, 0 of one grid; the alignments move the small
// labels to the corners. Siblings made later lie above earlier ones, so View has to come first or
// it would cover the texts.
QWidget* TFrmView::CreateStage()
{
    auto* stage = new QWidget(this);
    stage->setObjectName(QStringLiteral("Stage"));
    auto* grid = new QGridLayout(stage);
    grid->setContentsMargins(0, 0, 0, 0);

    if (TPartView::OpenGLAvailable()) {
        View = new TPartView(stage);
        View->setToolTip(QStringLiteral(
            "Drag to turn, right or middle drag to move, wheel to zoom; double click or Home "
            "shows the whole part; 1, 3, 7 (Ctrl: the opposite side) and 0 look from the "
            "front, right, top and iso; the View menu has the rest"));
        grid->addWidget(View, 0, 0);
        connect(View, &TPartView::PartDrawn, this, &TFrmView::PartDrawn);
        connect(View, &TPartView::OpenGLFailed, this, &TFrmView::ShowWithoutOpenGL);
        connect(View, &TPartView::MeasureChanged, this, &TFrmView::ShowMeasure);
    }
    NoOpenGL = new QLabel(stage);
    NoOpenGL->setObjectName(QStringLiteral("NoOpenGL"));
    NoOpenGL->setAlignment(Qt::AlignCenter);
    NoOpenGL->setWordWrap(true);
    NoOpenGL->setMargin(24);
    grid->addWidget(NoOpenGL, 0, 0);
    // Runs after NoOpenGL is made, because ShowWithoutOpenGL writes its message into that label.
    if (View == nullptr)
        ShowWithoutOpenGL(QStringLiteral("no OpenGL context could be made"));
    else
        NoOpenGL->hide();

    const auto overlay = [stage](const char* name) {
        auto* label = new QLabel(stage);
        label->setObjectName(QString::fromLatin1(name));
        // Drags, clicks and the wheel pass through the label to the drawing beneath, so a text
        // never blocks turning the part or picking a measuring point.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    Info = overlay("Info");
    Info->setMargin(10);
    grid->addWidget(Info, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    Busy = overlay("Busy");
    Busy->setText(QStringLiteral("Building the part…"));
    Busy->setMargin(6);
    Busy->setStyleSheet(QStringLiteral("QLabel { background: #2f3b4c; color: white; }"));
    Busy->hide();
    grid->addWidget(Busy, 0, 0, Qt::AlignRight | Qt::AlignTop);

    MeasureText = overlay("MeasureText");
    MeasureText->setMargin(6);
    MeasureText->setStyleSheet(QStringLiteral("QLabel { background: #fff0dc; color: #402000; }"));
    MeasureText->hide();
    grid->addWidget(MeasureText, 0, 0, Qt::AlignRight | Qt::AlignBottom);

    Note = overlay("Note");
    Note->setMargin(6);
    Note->setWordWrap(true);
    Note->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; color: #3a2c00; }"));
    Note->hide();
    grid->addWidget(Note, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    return stage;
}

QWidget* TFrmView::CreateBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);

    auto* threadLabel = new QLabel(QStringLiteral("Thread:"), bar);
    ThreadBox = new QComboBox(bar);
    ThreadBox->setObjectName(QStringLiteral("ThreadBox"));
    ThreadBox->addItems({QStringLiteral("Plain"), QStringLiteral("ISO")});
    ThreadBox->setToolTip(QStringLiteral("Plain shaft and bore, or a true ISO metric thread "
                                         "(coarse pitch) of the class chosen beside"));
    threadLabel->setBuddy(ThreadBox);

    auto* classLabel = new QLabel(QStringLiteral("Class:"), bar);
    ClassBox = new QComboBox(bar);
    ClassBox->setObjectName(QStringLiteral("ClassBox"));
    ClassBox->setToolTip(QStringLiteral("The ISO 965-1 tolerance class, bolts' and nuts' each "
                                        "kept (6g and 6H unless chosen otherwise)"));
    ClassBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    classLabel->setBuddy(ClassBox);

    auto* segmentsLabel = new QLabel(QStringLiteral("Segments:"), bar);
    SegmentsBox = new QSpinBox(bar);
    SegmentsBox->setObjectName(QStringLiteral("SegmentsBox"));
    // The range goes before the value: a new spin box ends at 99 and setValue cuts anything larger
    // down to the limit.
    SegmentsBox->setRange(kViewMinSegments, kViewMaxSegments);
    SegmentsBox->setSingleStep(6);
    SegmentsBox->setValue(kDefaultSolidSegments);
    SegmentsBox->setToolTip(QStringLiteral("Segments round the axis, and per turn of a thread"));
    // Typing "720" builds 720, not 7 and 72 on the way: the count is taken when the keys rest,
    // at Enter, or when the focus leaves; the arrows take each step at once.
    SegmentsBox->setKeyboardTracking(false);
    segmentsLabel->setBuddy(SegmentsBox);

    BtnExport = new QPushButton(QStringLiteral("Export..."), bar);
    BtnExport->setObjectName(QStringLiteral("BtnExport"));
    BtnExport->setToolTip(QStringLiteral("Write the part as a file (Ctrl+E)"));
    BtnExport->setEnabled(false);
    // Outside a dialog only a button that is its own default takes Enter.
    BtnExport->setAutoDefault(true);
    connect(BtnExport, &QPushButton::clicked, this, &TFrmView::BtnExportClick);

    row->addWidget(threadLabel);
    row->addWidget(ThreadBox);
    row->addSpacing(10);
    row->addWidget(classLabel);
    row->addWidget(ClassBox);
    row->addSpacing(10);
    row->addWidget(segmentsLabel);
    row->addWidget(SegmentsBox);
    row->addStretch(1);
    row->addWidget(BtnExport);

    // A wheel turned over the bar on its way to the drawing changes none of them.
    ui::TurnWheelOnlyWhenFocused(*ThreadBox);
    ui::TurnWheelOnlyWhenFocused(*ClassBox);
    ui::TurnWheelOnlyWhenFocused(*SegmentsBox);
    // Connected only after addItems, which moves the index from -1 to 0 and would otherwise
    // schedule an update from here.
    connect(ThreadBox, &QComboBox::currentIndexChanged, this, &TFrmView::ScheduleUpdate);
    // activated comes only from the user's own choosing. ShowClasses refills this box from code,
    // and that must not count as a new class.
    connect(ClassBox, &QComboBox::activated, this, &TFrmView::ClassChosen);
    connect(SegmentsBox, &QSpinBox::valueChanged, this, &TFrmView::ScheduleUpdate);
    // textEdited fires for typing but not when code sets the text, and start restarts a running
    // timer. The keys 7, 2, 0 thus begin the wait three times, and SegmentsTyped runs once,
    // kSegmentsSettleMs after the 0.
    if (auto* edit = SegmentsBox->findChild<QLineEdit*>())
        connect(edit, &QLineEdit::textEdited, segmentsSettle_, qOverload<>(&QTimer::start));
    return bar;
}

void TFrmView::RestoreChoices()
{
    // One snapshot serves all the entries, so they come from the same state of the file.
    const platform::TIniSnapshot ini = platform::TIniFile(settingsPath_).Snapshot();
    // Anything but "iso" means plain. Setting the boxes may already schedule an update, but
    // UpdatePart returns without a build as long as no part has been chosen.
    ThreadBox->setCurrentIndex(settings::ReadEntry(ini, settings::ViewThread) == "iso" ? 1 : 0);
    SegmentsBox->setValue(
        settings::StoredCount(ini, settings::ViewSegments, kViewMinSegments, kViewMaxSegments));
    boltClass_ = StoredClass(ini, settings::ViewBoltClass, TThreadKind::External);
    nutClass_ = StoredClass(ini, settings::ViewNutClass, TThreadKind::Internal);
    ShowOrientation(*OrientationBox, StoredOrientation(ini, settings::ViewOrientation));
    // Comes last because it selects the class just read. With no part chosen yet, the list shows
    // the bolts' classes.
    ShowClasses();
}

void TFrmView::KeepChoices()
{
    // A value the file holds already leaves it untouched.
    platform::TIniFile ini(settingsPath_);
    settings::WriteEntry(ini, settings::ViewThread,
                         ThreadBox->currentIndex() == 1 ? "iso" : "plain");
    settings::WriteEntry(ini, settings::ViewBoltClass, boltClass_);
    settings::WriteEntry(ini, settings::ViewNutClass, nutClass_);
    settings::WriteEntry(ini, settings::ViewSegments, std::to_string(SegmentsBox->value()));
    settings::WriteEntry(ini, settings::ViewOrientation,
                         OrientationSettingText(ChosenOrientation(*OrientationBox)));
    // Without a built part the entry is left as it is, so opening and closing an empty view does
    // not lose the part stored earlier.
    if (part_)
        settings::WriteEntry(ini, settings::ViewLastPart, PartNumber(part_->Fastener));
    settings::WriteEntry(ini, settings::ViewWindowPlace,
                         settings::WindowPlaceText(ui::PlaceOf(*this)));
}

void TFrmView::showEvent(QShowEvent* event)
{
    // Before the window is first mapped: at its last place, and inside the screen's area at
    // whatever scale the desktop has.
    if (!placed_) {
        // Placing happens once per window object; later shows leave it where the user has moved
        // it.
        placed_ = true;
        const platform::TIniSnapshot ini = platform::TIniFile(settingsPath_).Snapshot();
        ui::PlaceOnScreen(*this, settings::StoredWindowPlace(ini, settings::ViewWindowPlace),
                          QSize(kStartWidth, kStartHeight));
    }
    QWidget::showEvent(event);
}

void TFrmView::closeEvent(QCloseEvent* event)
{
    // An exception must not leave a Qt event handler, so the writing runs inside GuardHandler. The
    // destructor does not save, so the choices depend on this event.
    ui::GuardHandler([this] { KeepChoices(); });
    QWidget::closeEvent(event);
}

// Called from CreateStage when no context can be made at the start, and by View's OpenGLFailed
// signal when drawing fails later.
void TFrmView::ShowWithoutOpenGL(const QString& why)
{
    if (View != nullptr) {
        View->hide();
        // The call may come out of View's own signal, so deleting it at once would destroy the
        // sender in the middle of emitting. View becomes null right away all the same, and the
        // rest of the window stops using it.
        View->deleteLater();
        View = nullptr;
    }
    NoOpenGL->setText(QStringLiteral("The 3-D drawing needs OpenGL, and this display gives none "
                                     "(%1). Everything else works: the text here tells what "
                                     "the part is, and Export... writes it.")
                          .arg(why));
    NoOpenGL->show();
    // Actions made before a failure of the context are turned off with the drawing.
    for (QAction* action : actions())
        if (action != ExportAction && action != CloseAction)
            action->setEnabled(false);
}

void TFrmView::ShowChoice(const TViewChoice& choice)
{
    // Only notes the choice. The part follows later from the event loop, and a second choice in
    // the same turn simply replaces this one.
    choice_ = choice;
    ScheduleUpdate();
}

void TFrmView::ScheduleUpdate()
{
    // Further changes before UpdatePart runs join the one already waiting. The clock starts at the
    // first of them, so the time sent with PartShown counts from there.
    if (updatePending_)
        return;
    updatePending_ = true;
    sinceChange_.start();
    // A zero timer fires once control is back in the event loop. With the window as its context,
    // the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, &TFrmView::UpdatePart);
}

TViewDetail TFrmView::Detail() const
{
    TViewDetail detail{ThreadBox->currentIndex() == 1 ? TThreadMode::Iso : TThreadMode::Plain,
                       SegmentsBox->value(),
                       {}};
    // For a washer ToleranceClass stays empty, so the class last chosen for bolts or nuts does not
    // enter its request.
    const std::optional<TThreadKind> kind = ThreadKindOf(choice_);
    if (kind)
        detail.ToleranceClass = *kind == TThreadKind::External ? boltClass_ : nutClass_;
    return detail;
}

void TFrmView::UpdatePart()
{
    // Cleared before anything else, and on the early returns too; left set, it would make
    // ScheduleUpdate ignore every later change.
    updatePending_ = false;
    // Nothing is chosen before the main window's first choice.
    if (choice_.SizeText.empty())
        return;
    // The new choice may be of the other thread kind, so the class list is brought in line even
    // when no build follows.
    ShowClasses();
    const std::pair<TViewChoice, TViewDetail> wanted{choice_, Detail()};
    // tried_ is what was last asked for, not what was last built. Going from 48 to 54 segments and
    // back within one turn asks for nothing, and a part that failed is not tried again until the
    // choice or a detail changes.
    if (tried_ == wanted)
        return;
    tried_ = wanted;
    builder_->Request(wanted.first, wanted.second);
    // A running timer is not restarted. With one request after another, the busy sign therefore
    // comes kBusyDelayMs after the first and is not put off by each new one.
    if (!busyTimer_->isActive() && !Busy->isVisible())
        busyTimer_->start();
}

void TFrmView::ShowBusy()
{
    // Only PartBuilt stops the timer, so it can fire when the builder has nothing left to do; the
    // sign would then tell of a build that is not running.
    if (!builder_->Busy())
        return;
    Busy->show();
    setCursor(Qt::BusyCursor);
}

void TFrmView::PartBuilt(TBuiltPart built)
{
    busyTimer_->stop();
    Busy->hide();
    unsetCursor();
    buildNanoseconds_ = built.BuildNanoseconds;
    // On failure part_, the info text and the drawing stay as they were, and Export still writes
    // that earlier part. The note names it, for instance "Shown is the last part, M10B L=35."
    if (!built.Part) {
        QString note = Text(built.Error);
        if (part_)
            note += QStringLiteral(". Shown is the last part, %1.")
                        .arg(Text(PartWords(part_->Fastener)));
        ShowNote(note);
        return;
    }
    part_ = std::move(built.Part);
    ShowNote({});
    ShowInfo();
    BtnExport->setEnabled(true);
    ExportAction->setEnabled(true);
    CopyImageAction->setEnabled(View != nullptr);
    if (View != nullptr) {
        // Set before ShowPart, so that PartDrawn finds it whenever the drawing is done.
        drawPending_ = true;
        // The mesh pointer shares ownership of the whole part: it points at the mesh inside part_
        // but keeps the part alive. View can go on using it after the next build has replaced
        // part_.
        View->ShowPart(std::move(built.Geometry), part_->Solid.Measures().Box,
                       std::shared_ptr<const TMesh>(part_, &part_->Solid.Mesh()));
    } else {
        // With no drawing to wait for, the part counts as shown once its texts are up.
        emit PartShown(sinceChange_.nsecsElapsed());
    }
}

void TFrmView::ShowInfo()
{
    Info->setText(part_ ? InfoText(*part_) : QString());
}

void TFrmView::ShowNote(const QString& text)
{
    Note->setText(text);
    Note->setVisible(!text.isEmpty());
}

void TFrmView::ShowMeasure()
{
    // Also reached when measuring is switched off or there is no drawing; the text is then hidden
    // whatever points were picked.
    if (View == nullptr || !View->Measuring()) {
        MeasureText->hide();
        return;
    }
    const std::vector<QVector3D>& points = View->MeasurePoints();
    const auto coordinates = [](const QVector3D& p) {
        return Text(Fixed(p.x(), 2) + ", " + Fixed(p.y(), 2) + ", " + Fixed(p.z(), 2));
    };
    QString text;
    if (points.empty()) {
        text = QStringLiteral("Measure: click a point of the part");
    } else if (points.size() == 1) {
        text = QStringLiteral("A (%1)\nClick a second point").arg(coordinates(points[0]));
    } else {
        // The differences keep their sign, from the first point to the second. A at 0, 0, 0 and B
        // at 3, -4, 0 give "A to B: 5.000 mm" with dx 3.000, dy -4.000 and dz 0.000.
        const QVector3D d = points[1] - points[0];
        text = QStringLiteral("A to B: %1 mm\ndx %2  dy %3  dz %4")
                   .arg(Text(Fixed(d.length(), 3)), Text(Fixed(d.x(), 3)), Text(Fixed(d.y(), 3)),
                        Text(Fixed(d.z(), 3)));
    }
    MeasureText->setText(text);
    MeasureText->show();
}

void TFrmView::ShowClasses()
{
    // Before the first choice the type in choice_ means nothing yet, so the bolts' classes stand
    // in.
    const std::optional<TThreadKind> kind =
        choice_.SizeText.empty() ? std::optional(TThreadKind::External) : ThreadKindOf(choice_);
    const bool iso = ThreadBox->currentIndex() == 1;
    // Clearing and refilling move the current index several times; nobody listening to the box
    // should see those steps.
    const QSignalBlocker quiet(ClassBox);
    ClassBox->clear();
    if (kind) {
        const std::string& chosen = *kind == TThreadKind::External ? boltClass_ : nutClass_;
        for (const TToleranceClass& toleranceClass : ToleranceClasses())
            if (toleranceClass.TakesKind(*kind))
                ClassBox->addItem(Text(std::string(toleranceClass.Name)));
        // In a box that cannot be edited, setCurrentText changes nothing when no entry matches,
        // and the first class would stay selected. The remembered class must therefore always be
        // one of its kind, which StoredClass sees to at the start.
        ClassBox->setCurrentText(Text(chosen));
    }
    // A plain part keeps its class in view but greyed out; a washer has an empty list.
    ClassBox->setEnabled(iso && kind.has_value());
}

void TFrmView::ClassChosen()
{
    // Bolts and nuts have separate memories: a class chosen for a nut goes to nutClass_, and the
    // next bolt still gets boltClass_. A washer has nothing to store.
    const std::optional<TThreadKind> kind = ThreadKindOf(choice_);
    if (!kind)
        return;
    (*kind == TThreadKind::External ? boltClass_ : nutClass_) =
        ClassBox->currentText().toStdString();
    ScheduleUpdate();
}

void TFrmView::SegmentsTyped()
{
    // Not tested for null, because segmentsSettle_ is started only by a signal of this very edit
    // field.
    auto* edit = SegmentsBox->findChild<QLineEdit*>();
    bool number = false;
    const int value = edit->text().trimmed().toInt(&number);
    // Text that is empty, no number or outside the range is left alone, since the user may still
    // be typing. An accepted value reaches ScheduleUpdate through valueChanged, which stays silent
    // if the number is the one already set.
    if (number && value >= SegmentsBox->minimum() && value <= SegmentsBox->maximum())
        SegmentsBox->setValue(value);
}

void TFrmView::PartDrawn()
{
    // Only the first drawing after PartBuilt is timed and reported; later ones, with no new part
    // waiting, end here.
    if (!drawPending_)
        return;
    drawPending_ = false;
    const qint64 nanoseconds = sinceChange_.nsecsElapsed();
    // The category lets through warnings and above by default, so this line appears only when
    // logging rules turn it on. Times are kept in nanoseconds: 12345678 is written as 12.3 ms.
    // PartShown goes out either way.
    qCInfo(lcView).noquote()
        << QStringLiteral("%1 (%2 triangles) drawn %3 ms after the change, built in %4 ms")
               .arg(Text(PartWords(part_->Fastener)))
               .arg(part_->Solid.Measures().Triangles)
               .arg(double(nanoseconds) / 1e6, 0, 'f', 1)
               .arg(double(buildNanoseconds_) / 1e6, 0, 'f', 1);
    emit PartShown(nanoseconds);
}

void TFrmView::CopyImage()
{
    if (View == nullptr || !part_)
        return;
    // The corner labels are widgets of their own beside View, so they are not in the picture.
    const QImage image = View->grabFramebuffer();
    QApplication::clipboard()->setImage(image);
    ShowNote(QStringLiteral("The drawing is on the clipboard (%1 x %2 pixels)")
                 .arg(image.width())
                 .arg(image.height()));
}

void TFrmView::BtnExportClick()
{
    if (!part_)
        return;
    // The button and the menu action both come here. Export throws its failures on after noting
    // them, and GuardHandler keeps them from reaching Qt's event loop.
    ui::GuardHandler([this] {
        const platform::TIniFile ini(settingsPath_);
        const std::string folder = settings::ReadEntry(ini, settings::ExportFolder);
        SaveDialog1->setDirectory(folder.empty() ? QDir::currentPath() : Text(folder));
        qsizetype type = SaveDialog1->nameFilters().indexOf(SaveDialog1->selectedNameFilter());
        if (type < 0)
            type = 0;
        SaveDialog1->selectFile(Text(SuggestedExportName(
            part_->Fastener, kExportTypes[static_cast<std::size_t>(type)].Type)));
        // selectFile signals no change if the field already holds this name, so the orientation
        // box is brought up to date directly.
        ShowExportOrientation();
        const std::optional<TSaveChoice> choice = RunSaveDialog(*SaveDialog1);
        if (!choice)
            return;
        // What an earlier export wrote is not this one's news.
        ShowNote({});
        Export(*choice);
    });
}

void TFrmView::Export(const TSaveChoice& choice)
{
    // The caller has checked part_, and TypeIndex has to be a valid position in kExportTypes; a
    // replacement for RunSaveDialog must keep to that too.
    Q_ASSERT(part_ && choice.TypeIndex >= 0 && choice.TypeIndex < int(kExportTypes.size()));
    const QFileInfo chosen(choice.Path);
    const std::string folder = chosen.absolutePath().toStdString();
    std::vector<platform::TOutputFile> files;
    // A threaded part of many segments is built and checked again for its file: a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on each way out. When an exception leaves, that happens before it
    // reaches GuardHandler, so the wait cursor does not stay on.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        // An extension typed in the name wins over the chosen type. The call may throw
        // EExportNameError, so it stands inside the try and its reason reaches the note.
        const TExportTarget target =
            ResolveExportTarget(chosen.fileName().toStdString(),
                                kExportTypes[static_cast<std::size_t>(choice.TypeIndex)].Type);
        // All contents are made before the first file is written, so a failure in making them
        // leaves the folder untouched.
        files = ExportFiles(*part_, target.Type, target.FileName, programDirectory_,
                            platform::ShortDate(), ChosenOrientation(*OrientationBox));
        platform::WriteOutputFiles(folder + "/", files);
    } catch (const std::exception& error) {
        // The note stays in the window, while the exception goes on to GuardHandler in
        // BtnExportClick.
        ShowNote(QStringLiteral("Nothing written: %1.").arg(ui::FailureLine(error)));
        throw;
    }
    QStringList names;
    // One export can consist of several files, and the note lists each by name.
    for (const platform::TOutputFile& file : files)
        names << Text(file.Name);
    ShowNote(
        QStringLiteral("Written: %1 in %2").arg(names.join(QStringLiteral(", ")), Text(folder)));
    // The files are there whatever becomes of this: a failure says the folder is not kept.
    platform::TIniFile ini(settingsPath_);
    // BtnExportClick reads this entry to open the dialog in the same folder next time.
    settings::WriteEntry(ini, settings::ExportFolder, folder);
}
