#include "progressgrid.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ansitext.h"
#include "artwork.h"
#include "assistive.h"
#include "core/missedfile.h"
#include "core/pupilname.h"
#include "core/pupilsettings.h"
#include "core/sharedstate.h"
#include "displayaccessible.h"
#include "factgrid.h"
#include "fluencyreader.h"
#include "learnreading.h"
#include "ondemand.h"
#include "platform/runtime/conversions.h"

namespace ui {

namespace {

// A row of the key: "Key:" and a swatch of each colour with its text, after the
// mark its cells show if any.
struct KeyEntry {
    QString mark;
    QString label;
    QColor color;
    QColor text;
};

QWidget *MakeKey(const QString &name, const std::vector<KeyEntry> &entries, QWidget *parent)
{
    auto *key = new QWidget(parent);
    key->setAccessibleName(name);
    auto *row = new QHBoxLayout(key);
    row->setContentsMargins(0, 0, 0, 0);
    //: Before the colours of a grid and what each stands for.
    row->addWidget(new QLabel(ProgressGrid::tr("Key:"), key));
    for (const KeyEntry &entry : entries) {
        auto *swatch
            = new QLabel(entry.mark.isEmpty() ? entry.label : entry.mark + QLatin1Char(' ') + entry.label, key);
        //: A colour of the key as a screen reader names it: %1 is what the colour stands for.
        swatch->setAccessibleName(ProgressGrid::tr("Key: %1").arg(entry.label));
        swatch->setAutoFillBackground(true);
        QPalette colours = swatch->palette();
        colours.setColor(QPalette::Window, entry.color);
        colours.setColor(QPalette::WindowText, entry.text);
        swatch->setPalette(colours);
        swatch->setFrameShape(QFrame::Box);
        swatch->setMargin(3);
        row->addWidget(swatch);
    }
    row->addStretch();
    return key;
}

} // namespace

const std::array<MissBand, 5> &MissBands()
{
    static const std::array<MissBand, 5> bands {{
        {0, QT_TRANSLATE_NOOP("ProgressGrid", "Never missed"), QColor(255, 255, 255)},
        {1, QT_TRANSLATE_NOOP("ProgressGrid", "Missed once"), QColor(255, 236, 140)},
        //: How often a fact was missed.
        {2, QT_TRANSLATE_NOOP("ProgressGrid", "2 to 3 times"), QColor(255, 178, 90)},
        //: How often a fact was missed.
        {4, QT_TRANSLATE_NOOP("ProgressGrid", "4 to 6 times"), QColor(236, 96, 64)},
        //: How often a fact was missed.
        {7, QT_TRANSLATE_NOOP("ProgressGrid", "7 times or more"), QColor(160, 24, 40)},
    }};
    return bands;
}

const MissBand &BandOf(std::int64_t misses)
{
    const auto &bands = MissBands();
    for (std::size_t i = bands.size(); i-- > 0;) {
        if (misses >= bands[i].from)
            return bands[i];
    }
    return bands[0];
}

Fluency FluencyOf(const core::FactState *state, std::int64_t fluencyMs)
{
    if (!state || state->answers <= 0)
        return Fluency::NeverAnswered;
    if (!state->lastRight[0])
        return Fluency::MissedLastTime;
    if (state->LongTerm())
        return Fluency::LongTerm;
    if (state->Fluent(fluencyMs))
        return Fluency::Fluent;
    return Fluency::RightButSlow;
}

const std::array<FluencyBand, FluencyCount> &FluencyBands()
{
    // Grey, vermilion, yellow, sky blue and blue of the Okabe-Ito set, which the
    // common kinds of colour blindness tell apart; in the order of Fluency.
    static const std::array<FluencyBand, FluencyCount> bands {{
        {Fluency::NeverAnswered, QT_TRANSLATE_NOOP("ProgressGrid", "Never answered"), "", QColor(204, 204, 204),
            QColor(Qt::black)},
        {Fluency::MissedLastTime, QT_TRANSLATE_NOOP("ProgressGrid", "Missed last time"), "\u2717", QColor(213, 94, 0),
            QColor(Qt::black)},
        {Fluency::RightButSlow, QT_TRANSLATE_NOOP("ProgressGrid", "Right but slow"), "\u2713", QColor(240, 228, 66),
            QColor(Qt::black)},
        //: A fact whose two newest answers were right and quick.
        {Fluency::Fluent, QT_TRANSLATE_NOOP("ProgressGrid", "Fluent"), "\u2713\u2713", QColor(86, 180, 233),
            QColor(Qt::black)},
        //: A fact in review box 4 or 5, known for the long term.
        {Fluency::LongTerm, QT_TRANSLATE_NOOP("ProgressGrid", "Long-term (box 4 or 5)"), "\u2605", QColor(0, 114, 178),
            QColor(Qt::white)},
    }};
    return bands;
}

const FluencyBand &FluencyBandOf(Fluency state)
{
    return FluencyBands()[std::size_t(state)];
}

std::array<int, FluencyCount> CountFluency(const core::FactStates &states, core::FactKind kind)
{
    std::array<int, FluencyCount> counts {};
    for (int first = 1; first <= core::GridSize; ++first) {
        for (int second = 1; second <= core::GridSize; ++second)
            ++counts[std::size_t(FluencyOf(states.Of(core::Fact {kind, first, second}), states.FluencyMs()))];
    }
    return counts;
}

ProgressGrid::ProgressGrid(QWidget *parent, const std::string &pupilPath)
    : QDialog(parent)
    , reader_(new TallyReader(this))
    , fluencyReader_(new FluencyReader(this))
{
    setObjectName(QStringLiteral("ProgressGrid"));
    setWindowTitle(tr("Progress Grid"));
    setWindowIcon(ProgramIcon());

    auto *pupilLabel = new QLabel(tr("&Pupil:"), this);
    cboPupil = new QComboBox(this);
    cboPupil->setObjectName(QStringLiteral("cboPupil"));
    cboPupil->setAccessibleName(tr("Pupil"));
    pupilLabel->setBuddy(cboPupil);
    NameWithCurrentChoice(cboPupil, pupilLabel, cboPupil->accessibleName());
    pupils_ = core::PupilFiles(core::State().AppPath);
    // The signed-in pupil's entry is the first of that name in listing order, found
    // before the list is sorted, so that of bob.mis and BOB.MIS the same one is shown.
    std::string signedIn = pupilPath;
    for (const core::PupilFile &file : pupils_) {
        if (!signedIn.empty())
            break;
        if (platform::UCase(file.pupil) == core::State().UserName)
            signedIn = file.path;
    }
    core::SortPupilsByName(pupils_);
    int current = -1;
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        cboPupil->addItem(fromAnsi(pupils_[i].pupil));
        if (current < 0 && !signedIn.empty() && pupils_[i].path == signedIn)
            current = int(i);
    }

    auto *viewLabel = new QLabel(tr("&View:"), this);
    cboView = new QComboBox(this);
    cboView->setObjectName(QStringLiteral("cboView"));
    cboView->setAccessibleName(tr("View"));
    cboView->setAccessibleDescription(
        tr("Missed: how often each fact was missed. Fluency: how well each fact is known."));
    //: The view that colours each fact by how often it was missed.
    cboView->addItem(tr("Missed"));
    //: The view that colours each fact by how well it is known.
    cboView->addItem(tr("Fluency"));
    viewLabel->setBuddy(cboView);
    NameWithCurrentChoice(cboView, viewLabel, cboView->accessibleName());

    // The view list and the tabs are made before the grids so that Tab goes from
    // the pupil to the view, the tabs, then into the grid on show (one stop) and on
    // to the buttons.
    tabGrids = new QTabWidget(this);
    tabGrids->setObjectName(QStringLiteral("tabGrids"));
    tabGrids->setAccessibleName(tr("Grids"));
    grdTimes = new FactGrid(core::FactKind::Times, this);
    grdTimes->setObjectName(QStringLiteral("grdTimes"));
    grdTimes->setAccessibleName(tr("Times facts: first factor down, second factor across"));
    grdDivision = new FactGrid(core::FactKind::Division, this);
    grdDivision->setObjectName(QStringLiteral("grdDivision"));
    grdDivision->setAccessibleName(tr("Division facts: dividend down, divisor across"));
    // The class's facts, where its teacher chose them, are outlined in both grids.
    const core::ClassFactsRead classFacts = core::ReadClassFacts(core::State().AppPath);
    grdTimes->SetClassFacts(classFacts.facts);
    grdDivision->SetClassFacts(classFacts.facts);
    tabGrids->addTab(grdTimes, tr("&Times"));
    tabGrids->addTab(grdDivision, tr("&Division"));
    if (auto *pages = tabGrids->findChild<QStackedWidget *>())
        pages->setAccessibleName(tr("Grid"));

    std::vector<KeyEntry> missedKey;
    for (const MissBand &band : MissBands())
        missedKey.push_back({QString(), QCoreApplication::translate("ProgressGrid", band.label), band.color,
            band.from >= 4 ? QColor(Qt::white) : QColor(Qt::black)});
    keyMissed = MakeKey(tr("Key: how often missed"), missedKey, this);
    keyMissed->setObjectName(QStringLiteral("keyMissed"));
    std::vector<KeyEntry> fluencyKey;
    for (const FluencyBand &band : FluencyBands())
        fluencyKey.push_back({QString::fromUtf8(band.mark), QCoreApplication::translate("ProgressGrid", band.label),
            band.color, band.text});
    keyFluency = MakeKey(tr("Key: how well known"), fluencyKey, this);
    keyFluency->setObjectName(QStringLiteral("keyFluency"));
    keyFluency->hide();

    auto *classFactsKey = new QLabel(tr("Outlined: the facts the class works on."), this);
    classFactsKey->setObjectName(QStringLiteral("lblClassFacts"));
    classFactsKey->setVisible(classFacts.facts.has_value());

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    MakeAccessibleStatus(lblSummary, tr("Summary"));
    lblSummary->setWordWrap(true);
    barReading = new QProgressBar(this);
    barReading->setObjectName(QStringLiteral("barReading"));
    barReading->setAccessibleName(tr("Reading the file"));
    barReading->setRange(0, 1000);
    barReading->hide();
    showBarLater = new QTimer(this);
    showBarLater->setSingleShot(true);
    showBarLater->setInterval(300);
    connect(showBarLater, &QTimer::timeout, barReading, &QWidget::show);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *weeks = buttons->addButton(tr("&Weeks..."), QDialogButtonBox::ActionRole);
    weeks->setObjectName(QStringLiteral("cmdWeeks"));
    weeks->setAccessibleName(tr("Progress over weeks"));
    weeks->setAutoDefault(false);
    connect(weeks, &QPushButton::clicked, this, [this] {
        const int index = cboPupil->currentIndex();
        if (index < 0 || index >= int(pupils_.size()))
            return;
        RunWeeklyProgress(pupils_[std::size_t(index)].pupil, core::AnswerLogPath(pupils_[std::size_t(index)].path),
            states_.FluencyMs(), this);
    });
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    buttons->setAccessibleName(tr("Buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(pupilLabel);
    top->addWidget(cboPupil, 1);
    top->addSpacing(fontMetrics().averageCharWidth() * 2);
    top->addWidget(viewLabel);
    top->addWidget(cboView);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabGrids, 1);
    layout->addWidget(keyMissed);
    layout->addWidget(keyFluency);
    layout->addWidget(classFactsKey);
    layout->addWidget(lblSummary);
    layout->addWidget(barReading);
    layout->addWidget(buttons);

    connect(reader_, &TallyReader::progress, barReading, &QProgressBar::setValue);
    connect(reader_, &TallyReader::finished, this, &ProgressGrid::showTallies);
    connect(fluencyReader_, &FluencyReader::finished, this, &ProgressGrid::showStates);
    connect(cboPupil, &QComboBox::currentIndexChanged, this, &ProgressGrid::cboPupil_Change);
    connect(cboView, &QComboBox::currentIndexChanged, this, &ProgressGrid::cboView_Change);

    // Wide enough for 20 columns of counts; the window itself may be resized.
    resize(fontMetrics().horizontalAdvance(QStringLiteral("0000")) * 23, sizeHint().height());
    if (current < 0 && !pupils_.empty())
        current = 0;
    if (current >= 0) {
        cboPupil->setCurrentIndex(current);
        if (current == 0)
            cboPupil_Change(0); // setting the index it already has raises no change
    } else {
        showView();
    }
    tabGrids->setFocus();
}

ProgressGrid::~ProgressGrid() = default;

bool ProgressGrid::reading() const
{
    return reader_->Running() || fluencyReader_->Running();
}

ProgressGrid::View ProgressGrid::view() const
{
    return cboView->currentIndex() == int(View::Fluency) ? View::Fluency : View::Missed;
}

void ProgressGrid::cboPupil_Change(int index)
{
    if (index < 0 || index >= int(pupils_.size()))
        return;
    shownPath_ = pupils_[std::size_t(index)].path;
    tallies_ = {};
    states_ = core::FactStates {};
    tallyError_.clear();
    statesError_.clear();
    talliesRead_ = false;
    statesRead_ = false;
    showView();
    barReading->setValue(0);
    barReading->hide();
    showBarLater->start();
    reader_->Start(shownPath_);
    // Each pupil's facts are judged by the pupil's own fluency time; a settings file
    // that cannot be used gives the usual one, as at the pupil's sign-in.
    fluencyReader_->Start(core::AnswerLogPath(shownPath_), core::ReadPupilSettings(shownPath_).settings.FluencyMs());
}

void ProgressGrid::cboView_Change(int)
{
    showView();
}

void ProgressGrid::showTallies(const core::TallyResult &result)
{
    showBarLater->stop();
    barReading->hide();
    tallies_ = result.tallies;
    tallyError_ = result.error;
    talliesRead_ = true;
    showWhenRead();
}

void ProgressGrid::showStates(const core::FactStatesRead &result)
{
    states_ = result.states;
    statesError_ = result.error;
    statesRead_ = true;
    showWhenRead();
}

void ProgressGrid::showWhenRead()
{
    if (!talliesRead_ || !statesRead_)
        return;
    showView();
    if (!tallyError_.empty())
        core::ReportUnreadablePupilFile(shownPath_, tallyError_);
    if (!statesError_.empty())
        core::ReportUnreadablePupilFile(core::AnswerLogPath(shownPath_), statesError_);
    emit shown();
}

void ProgressGrid::showView()
{
    const bool fluency = view() == View::Fluency;
    keyMissed->setVisible(!fluency);
    keyFluency->setVisible(fluency);
    if (fluency) {
        grdTimes->ShowFluency(states_);
        grdDivision->ShowFluency(states_);
    } else {
        grdTimes->ShowTallies(tallies_);
        grdDivision->ShowTallies(tallies_);
    }
    if (shownPath_.empty()) {
        SetStatusText(lblSummary, tr("No pupil has a missed-questions file yet."));
        return;
    }
    if (!talliesRead_ || !statesRead_) {
        SetStatusText(lblSummary, tr("Reading..."));
        return;
    }
    if (!fluency) {
        //: %2 and %3 count the missed times and division facts beyond 20.
        SetStatusText(lblSummary,
            tr("Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  "
               "Unreadable lines: %4.")
                .arg(tallies_.missed)
                .arg(tallies_.outsideTimes)
                .arg(tallies_.outsideDivision)
                .arg(tallies_.unreadable));
        return;
    }
    std::int64_t answers = 0;
    for (const auto &[fact, state] : states_.All())
        answers += state.answers;
    const std::array<int, FluencyCount> times = CountFluency(states_, core::FactKind::Times);
    const std::array<int, FluencyCount> division = CountFluency(states_, core::FactKind::Division);
    auto both = [&](Fluency state) { return times[std::size_t(state)] + division[std::size_t(state)]; };
    // One line, as in the Missed view; the facts never answered are the rest of the 800.
    SetStatusText(lblSummary,
        //: Counts of facts: %2 fluent, %3 long-term, %4 right but slow, %5 missed last time.
        tr("Answers: %1.  Fluent %2, long-term %3, right but slow %4, missed last time %5.  Unreadable lines: %6.")
            .arg(answers)
            .arg(both(Fluency::Fluent))
            .arg(both(Fluency::LongTerm))
            .arg(both(Fluency::RightButSlow))
            .arg(both(Fluency::MissedLastTime))
            .arg(states_.Unreadable()));
}

} // namespace ui
