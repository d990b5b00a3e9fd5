#include "Shrink.h"
#include "SoakSession.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

// A long random session on a shown window: after every action where no editor has the focus,
// every view agrees with the current color, and nothing but the steppers' documented error is
// reported; the heap does not grow once the caches are warm. The number of actions and the seed
// come from HUEVANE_SOAK_ACTIONS and HUEVANE_SOAK_SEED; a failure prints the seed and the
// shortest list of actions found that still fails the same way.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void shrinkKeepsWhatTheFailureNeeds();
    void randomSession();
};

namespace {
constexpr int DefaultActions = 3000;
constexpr quint32 DefaultSeed = 20231;
// Caches (glyphs, dialogs, style pixmaps) fill during the first actions.
constexpr int WarmUpActions = 1500;
// Growth of the heap in use, after the warm-up, that still counts as none: the list's rows, the
// allocator's own bookkeeping, and what Qt keeps for every showing of a dialog (about 100 bytes
// in a bare loop of file dialog showings, up to about 1 KB in these sessions, where the dialog's
// folder view refreshes too).
constexpr qint64 HeapSlack = 512 * 1024;
constexpr qint64 HeapSlackPerDialog = 1536;
constexpr auto ShrinkBudget = std::chrono::minutes(2);

int FromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

struct TOutcome
{
    std::optional<TFailure> Failure;
    std::size_t Index = 0; // of the failing action
};

TOutcome Replay(const std::vector<TAction> &actions)
{
    TSoakSession session;
    if (!session.Start())
        return {TFailure {QStringLiteral("window ready"), {}}, 0};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (auto failure = session.Run(actions[i]))
            return {failure, i};
    }
    return {};
}

std::vector<TAction> Actions(quint32 seed, std::size_t count, const TfrmColors &form)
{
    std::mt19937 random(seed);
    std::vector<TAction> actions;
    while (actions.size() < count)
        actions.push_back(NextAction(random, form));
    return actions;
}

QString Report(quint32 seed, std::size_t index, const TFailure &failure,
               const std::vector<TAction> &shortest)
{
    QString report = QStringLiteral("seed %1: action %2 broke \"%3\": %4\n"
                                    "shortest list that fails the same way (%5 actions):\n")
                         .arg(seed)
                         .arg(index + 1)
                         .arg(failure.Check, failure.Detail)
                         .arg(shortest.size());
    for (std::size_t i = 0; i < shortest.size(); ++i)
        report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(Describe(shortest[i]));
    return report;
}
} // namespace

void TestSoak::shrinkKeepsWhatTheFailureNeeds()
{
    std::vector<int> items(100);
    std::iota(items.begin(), items.end(), 0);
    const auto needs17And42 = [](std::vector<int> &candidate) {
        return std::count(candidate.begin(), candidate.end(), 17)
            && std::count(candidate.begin(), candidate.end(), 42);
    };
    QCOMPARE(Shrink<int>(items, needs17And42, std::chrono::seconds(10)), (std::vector {17, 42}));

    // A failure that shows earlier in a shorter list ends the list there.
    const auto failsAtFirstEven = [](std::vector<int> &candidate) {
        const auto even = std::find_if(candidate.begin(), candidate.end(),
                                       [](int item) { return item % 2 == 0; });
        if (even == candidate.end())
            return false;
        candidate.erase(even + 1, candidate.end());
        return true;
    };
    QCOMPARE(Shrink<int>({1, 3, 5, 4, 7, 8}, failsAtFirstEven, std::chrono::seconds(10)),
             (std::vector {4}));
}

void TestSoak::randomSession()
{
    const int count = FromEnvironment("HUEVANE_SOAK_ACTIONS", DefaultActions);
    const auto seed = quint32(FromEnvironment("HUEVANE_SOAK_SEED", int(DefaultSeed)));
    auto session = std::make_unique<TSoakSession>();
    QVERIFY(session->Start());

    QElapsedTimer clock;
    clock.start();
    std::mt19937 random(seed);
    qint64 heapAfterWarmUp = 0;
    std::optional<TFailure> failure;
    int done = 0;
    for (; done < count && !failure; ++done) {
        failure = session->Run(NextAction(random, session->Form()));
        if (done + 1 == WarmUpActions)
            heapAfterWarmUp = HeapInUse();
    }
    const qint64 heapGrowth = HeapInUse() - heapAfterWarmUp;
    const qint64 heapAllowed = HeapSlack + HeapSlackPerDialog * session->Dialogs();
    qInfo("soak: seed %u, %d actions in %lld ms, every view judged after %d of them, %d dialogs, "
          "%d stepper error reports, heap growth after %d actions: %lld bytes (%lld allowed)",
          seed, done, clock.elapsed(), session->Views().Judged(), session->Dialogs(),
          session->StepperErrors(), WarmUpActions, done > WarmUpActions ? heapGrowth : 0,
          heapAllowed);

    if (failure) {
        const std::size_t index = std::size_t(done - 1);
        std::vector<TAction> actions = Actions(seed, index + 1, session->Form());
        session.reset();
        const auto sameFailure = [&failure](std::vector<TAction> &candidate) {
            const TOutcome outcome = Replay(candidate);
            if (!outcome.Failure || outcome.Failure->Check != failure->Check)
                return false;
            candidate.resize(outcome.Index + 1);
            return true;
        };
        const std::vector<TAction> shortest = sameFailure(actions)
            ? Shrink<TAction>(actions, sameFailure, ShrinkBudget)
            : actions; // did not fail again on a fresh window: timing played a part
        QFAIL(qPrintable(Report(seed, index, *failure, shortest)));
    }
    if (HeapInUse() != 0 && done > WarmUpActions)
        QVERIFY2(heapGrowth < heapAllowed,
                 qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(heapGrowth)));
}

int main(int argc, char *argv[])
{
    // Qt's file dialog keeps the folder it last showed in the user's settings; one that an
    // earlier run removed would greet this run with a message box.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestSoak test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_soak.moc"
