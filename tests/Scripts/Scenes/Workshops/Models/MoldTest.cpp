/*
 * Checks the workshop's board, the Mold, and the Workshop that holds it, mostly through resizes.
 * Small observers write each notice as a line of text into one shared list, so a test can compare
 * both what was reported and in which order. A resize moves the pieces of each layer, reports that
 * layer's new size and, after all layers, the Mold's own. Gap positions run on a finer grid of 2n
 * + 1 per side, so a shift by one cell is a shift by two gaps. The last tests cover the notice for
 * a changed mold, reading a sketch and writing it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Cores/Collections/IArea.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plib.h"
#include "Cores/Observers/Registration.h"
#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "Scripts/Scenes/Workshops/Models/Workshop.h"
#include "Scripts/Scenes/Workshops/Tools/MoldEx.h"
#include "Scripts/Scenes/Workshops/Tools/WorkshopEx.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "TovikCores/Tools/EnumerableEx.h"
#include "tests/Support/ErrorMessage.h"
#include "tests/Support/LogCapture.h"

namespace {

using namespace Cores::Models;
using Cores::Collections::AreaItemUpdater;
using Cores::Observers::IObserver;
using Cores::Observers::Registration;
using Scenes::Workshops::Models::IMold;
using Scenes::Workshops::Models::Mold;
using Scenes::Workshops::Models::MoldUpdater;
using Scenes::Workshops::Models::Workshop;
using Scenes::Workshops::Models::WorkshopUpdater;

// Writes one layer's notices into a shared list, prefixed with the layer's name.
template <typename T> class LayerLog : public IObserver<AreaItemUpdater<T>>, public AreaItemUpdater<T> {
public:
    // Both the list and the mold are borrowed, so they must outlive the log.
    LayerLog(std::string name, std::vector<std::string>& lines, const IMold& mold)
        : mName(std::move(name)), mLines(&lines), mMold(&mold) {}
    // The log is observer and updater in one, so the notices arrive at the methods below.
    AreaItemUpdater<T>* Updater() override { return this; }
    void OnInsertItem(int x, int y, const std::shared_ptr<T>&) override { Add("insert " + Int2(x, y).ToString()); }
    void OnRemoveItem(int x, int y, const std::shared_ptr<T>&) override { Add("remove " + Int2(x, y).ToString()); }
    void OnOffsetItem(Int2 a, Int2 b, const std::shared_ptr<T>&) override {
        Add("offset " + a.ToString() + " " + b.ToString());
    }
    void OnResize(Int2 a, Int2 b, Vector4Int) override {
        // the board's size is set before any layer moves
        Add("resize " + a.ToString() + " " + b.ToString() + " board " + mMold->Size().ToString());
    }

private:
    void Add(const std::string& line) { mLines->push_back(mName + " " + line); }
    std::string mName;
    std::vector<std::string>* mLines;
    const IMold* mMold;
};

class MoldLog : public IObserver<MoldUpdater>, public MoldUpdater {
public:
    explicit MoldLog(std::vector<std::string>& lines) : mLines(&lines) {}
    MoldUpdater* Updater() override { return this; }
    void OnResize(Int2 a, Int2 b, Vector4Int r) override {
        mLines->push_back("mold resize " + a.ToString() + " " + b.ToString() + " " + r.ToString());
    }

private:
    std::vector<std::string>* mLines;
};

// Every notice of every layer and of the Mold while alive.
class Notices {
public:
    // Registers one log per layer and one for the Mold. Pieces inserted before this is made leave
    // no line, so the tests set up their board first.
    explicit Notices(const std::shared_ptr<IMold>& mold)
        : grounds("grounds", lines, *mold), gaps("gaps", lines, *mold), lands("lands", lines, *mold),
          props("props", lines, *mold), plibs("plibs", lines, *mold), moldLog(lines) {
        mRegistrations.push_back(Registration::Add<AreaItemUpdater<IGround>>(mold->Grounds(), &grounds));
        mRegistrations.push_back(Registration::Add<AreaItemUpdater<IGap>>(mold->Gaps(), &gaps));
        mRegistrations.push_back(Registration::Add<AreaItemUpdater<ILand>>(mold->Lands(), &lands));
        mRegistrations.push_back(Registration::Add<AreaItemUpdater<IProp>>(mold->Props(), &props));
        mRegistrations.push_back(Registration::Add<AreaItemUpdater<IPlib>>(mold->Plibs(), &plibs));
        mRegistrations.push_back(Registration::Add<MoldUpdater>(mold, &moldLog));
    }
    // The lines that begin with prefix.
    std::vector<std::string> Of(const std::string& prefix) const {
        std::vector<std::string> found;
        // rfind at position 0 matches only the start of the line. Of("mold") therefore finds the
        // Mold's own notices and not a line that merely contains the word.
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }

    // Declared before the logs, which store its address while they are constructed.
    std::vector<std::string> lines;
    LayerLog<IGround> grounds;
    LayerLog<IGap> gaps;
    LayerLog<ILand> lands;
    LayerLog<IProp> props;
    LayerLog<IPlib> plibs;
    MoldLog moldLog;

private:
    // Declared last and so destroyed first: the observers are removed while the logs they point to
    // still exist.
    std::vector<Registration> mRegistrations;
};

// False for a missing ground as well, since casting a null pointer gives null.
bool IsNormalFloor(const std::shared_ptr<IGround>& ground) {
    auto floor = std::dynamic_pointer_cast<IFloor>(ground);
    return floor && floor->Type() == IFloor::EType::Normal;
}

TEST(MoldTest, BlankHoldsADistinctNormalFloorOnEveryCellAndNothingElse) {
    auto mold = Mold::Blank(5, 5);
    // A set of addresses: it reaches 25 only if no two cells share a floor object.
    std::set<IGround*> floors;
    for (const auto& ground : mold->Grounds()->Items()) {
        EXPECT_TRUE(IsNormalFloor(ground));
        floors.insert(ground.get());
    }
    EXPECT_EQ(floors.size(), 25u);
    // Two gaps per cell and one to close the side: 2 * 5 + 1 = 11.
    EXPECT_EQ(mold->Gaps()->Size(), Int2(11, 11));
    using Layer = const Cores::Collections::IAreaBase*;
    // The layers hold different piece types; their common base lets one loop check them all.
    for (Layer layer : {Layer(mold->Gaps().get()), Layer(mold->Lands().get()), Layer(mold->Props().get()),
                        Layer(mold->Plibs().get())}) {
        for (Int2 p : TovikCores::Tools::EnumerableEx::GetEnumerator(layer->Size()))
            EXPECT_EQ(layer->GetObject(p.x, p.y), nullptr) << p;
    }
    auto empty = Mold::Empty(Int2(2, 3));
    EXPECT_EQ(empty->Size(), Int2(2, 3));
    EXPECT_FALSE(empty->HasGround(0, 0));
}

TEST(MoldTest, ResizeByNothingStillShiftsEveryPieceAndReportsEveryLayer) {
    auto mold = Mold::Blank(2, 1);
    // On a board of 2 by 1 cells, gap (2, 1) is the edge between the two columns.
    mold->InsertGap(2, 1, Blade::Normal());
    mold->InsertLand(1, 0, Land::Normal(EFruit::Fruit2));
    mold->InsertProp(0, 0, Teleport::Create("next"));
    mold->InsertPlib(1, 0, Plib::Normal(EFruit::Fruit2));
    Notices notices(mold);

    // A resize by nothing is carried out like any other, and observers must expect offsets whose
    // two positions are equal.
    mold->Resize({0, 0, 0, 0});

    // Each layer reports its moved pieces first and then its size, in the order grounds, gaps,
    // lands, props, plibs. The Mold's own notice comes last, when all layers are done.
    std::vector<std::string> expected = {
        "grounds offset (0, 0) (0, 0)",
        "grounds offset (1, 0) (1, 0)",
        "grounds resize (2, 1) (2, 1) board (2, 1)",
        "gaps offset (2, 1) (2, 1)",
        "gaps resize (5, 3) (5, 3) board (2, 1)",
        "lands offset (1, 0) (1, 0)",
        "lands resize (2, 1) (2, 1) board (2, 1)",
        "props offset (0, 0) (0, 0)",
        "props resize (2, 1) (2, 1) board (2, 1)",
        "plibs offset (1, 0) (1, 0)",
        "plibs resize (2, 1) (2, 1) board (2, 1)",
        "mold resize (2, 1) (2, 1) Vector4Int(0, 0, 0, 0)",
    };
    EXPECT_EQ(notices.lines, expected);
}

TEST(MoldTest, GrowingOnTheLeftShiftsCellsAndGapsAndFillsTheNewColumns) {
    auto mold = Mold::Blank(5, 5);
    auto corner = mold->GetGround(0, 0);
    mold->InsertGap(0, 1, Blade::Normal());  // an edge on the left border
    auto blade = mold->GetGap(0, 1);
    Notices notices(mold);

    // The margins are left, down, right, up. Two columns on the left move a cell from x to x + 2
    // and a gap from x to x + 4, so the blade goes from (0, 1) to (4, 1).
    mold->Resize({2, 0, 0, 0});

    EXPECT_EQ(mold->Size(), Int2(7, 5));
    EXPECT_EQ(mold->GapSize(), Int2(15, 11));
    // Compares pointers: the floor is moved, not made again.
    EXPECT_EQ(mold->GetGround(2, 0), corner);
    EXPECT_EQ(mold->GetGap(4, 1), blade);
    EXPECT_FALSE(mold->HasGap(0, 1));
    std::set<IGround*> added;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 2; ++x) {
            EXPECT_TRUE(IsNormalFloor(mold->GetGround(x, y))) << x << "," << y;
            added.insert(mold->GetGround(x, y).get());
        }
    EXPECT_EQ(added.size(), 10u) << "a new floor per cell";
    // the new floors are inserted into the layer after its resize, in position order
    auto inserts = notices.Of("grounds insert");
    // Stops the test here if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(inserts.size(), 10u);
    EXPECT_EQ(inserts.front(), "grounds insert (0, 0)");
    EXPECT_EQ(inserts[1], "grounds insert (1, 0)");
    // Row by row with x running first, so the tenth of the two new columns' cells is (1, 4).
    EXPECT_EQ(inserts.back(), "grounds insert (1, 4)");
    EXPECT_EQ(notices.Of("mold"), std::vector<std::string>{"mold resize (5, 5) (7, 5) Vector4Int(2, 0, 0, 0)"});
}

TEST(MoldTest, ShrinkingRemovesThePiecesOnCutCellsAndEdgesAndKeepsTheNewBorder) {
    auto mold = Mold::Blank(3, 3);
    mold->InsertPlib(2, 1, Plib::Normal(EFruit::Fruit0));
    mold->InsertLand(2, 0, Land::Normal(EFruit::Fruit0));
    mold->InsertProp(2, 2, Teleport::Create("next"));
    mold->InsertPlib(1, 1, Plib::Sleep(EFruit::Fruit1));
    // Cell column x has its centre at gap 2x + 1, so column 2 spans the gaps 4 to 6. Cutting it
    // drops 5 and 6, while 4 also belongs to column 1 and stays.
    mold->InsertGap(4, 1, Blade::Normal());  // between columns 1 and 2: the right border after the cut
    mold->InsertGap(4, 2, Needle::Normal());  // a corner on that border
    mold->InsertGap(5, 3, Blade::Normal());  // inside column 2
    mold->InsertGap(6, 6, Needle::Normal());  // the old top right corner
    auto kept = mold->GetPlib(1, 1);
    auto border = mold->GetGap(4, 1);
    Notices notices(mold);

    mold->Resize({0, 0, -1, 0});

    EXPECT_EQ(mold->Size(), Int2(2, 3));
    // 2 * 2 + 1 = 5 across and 2 * 3 + 1 = 7 up.
    EXPECT_EQ(mold->GapSize(), Int2(5, 7));
    EXPECT_EQ(mold->GetPlib(1, 1), kept);
    EXPECT_EQ(mold->GetGap(4, 1), border);
    EXPECT_TRUE(mold->HasGap(4, 2));
    for (Int2 p : TovikCores::Tools::EnumerableEx::GetEnumerator(mold->Size())) {
        EXPECT_FALSE(mold->HasLand(p.x, p.y) || mold->HasProp(p.x, p.y)) << p;
        EXPECT_TRUE(mold->HasGround(p.x, p.y)) << p;
    }
    EXPECT_EQ(notices.Of("plibs remove"), std::vector<std::string>{"plibs remove (2, 1)"});
    EXPECT_EQ(notices.Of("lands remove"), std::vector<std::string>{"lands remove (2, 0)"});
    EXPECT_EQ(notices.Of("props remove"), std::vector<std::string>{"props remove (2, 2)"});
    EXPECT_EQ(notices.Of("gaps remove"), (std::vector<std::string>{"gaps remove (5, 3)", "gaps remove (6, 6)"}));
    // One floor for each of the three rows of the cut column. The other floors stay, so nothing is
    // inserted.
    EXPECT_EQ(notices.Of("grounds remove").size(), 3u);
    EXPECT_TRUE(notices.Of("grounds insert").empty());
}

TEST(MoldTest, ResizesThatWouldLeaveNoCellOrGrowPastTheLimitChangeNothing) {
    struct Case {
        const char* what;
        Int2 size;
        Vector4Int rect;
        Int2 expected;
    };
    // Refused are sizes below one cell, such as 5 - 3 - 3 = -1 rows, and growth past 128. A board
    // that is already wider may still shrink, so 130 - 1 = 129 is accepted. The two huge margins
    // add up to far more than 32 bits hold and must be refused, not wrap around to a small size.
    const Case cases[] = {
        {"cutting all five columns", {5, 5}, {-5, 0, 0, 0}, {5, 5}},
        {"cutting more rows than there are", {5, 5}, {0, -3, 0, -3}, {5, 5}},
        {"cutting four of five columns", {5, 5}, {-4, 0, 0, 0}, {1, 5}},
        {"growing to the limit", {120, 5}, {4, 0, 4, 0}, {128, 5}},
        {"growing one past the limit", {120, 5}, {4, 0, 5, 0}, {120, 5}},
        {"growing past the limit upwards", {5, 128}, {0, 0, 0, 1}, {5, 128}},
        {"margins that would overflow", {5, 5}, {2147483647, 0, 2147483647, 0}, {5, 5}},
        {"shrinking a board wider than the limit", {130, 2}, {0, 0, -1, 0}, {129, 2}},
    };
    for (const Case& c : cases) {
        auto mold = Mold::Blank(c.size);
        // Remembered before the resize to recognise the one column that survives a cut of four
        // from the left: it moves from x = 4 to x = 0.
        auto rightmost = mold->GetGround(c.size.x - 1, 0);
        TestSupport::LogCapture log;
        Notices notices(mold);
        mold->Resize(c.rect);
        EXPECT_EQ(mold->Size(), c.expected) << c.what;
        EXPECT_EQ(mold->Grounds()->Size(), c.expected) << c.what;
        EXPECT_EQ(mold->GapSize(), Int2(2 * c.expected.x + 1, 2 * c.expected.y + 1)) << c.what;
        // A refused resize must be silent towards observers: no offsets, no sizes, no notice from
        // the Mold.
        if (c.expected == c.size) {
            EXPECT_TRUE(notices.lines.empty()) << c.what;
        } else {
            EXPECT_EQ(notices.lines.back().rfind("mold resize", 0), 0u) << c.what;
        }
        if (c.expected.x == 1) {
            EXPECT_EQ(mold->GetGround(0, 0), rightmost) << c.what << ": the rightmost column stays";
        }
        // Tells the two refusals apart: growth past the limit logs one line, cutting away every
        // cell logs none. The sum is taken in 64 bits because two margins of 2147483647 would
        // overflow an int.
        bool overLimit = c.expected == c.size && (c.rect.left + std::int64_t(c.rect.right) > 0 || c.rect.up > 0);
        EXPECT_EQ(log.Lines().size(), overLimit ? 1u : 0u) << c.what;
    }
}

TEST(MoldTest, TheLimitWarningNamesTheRefusedSize) {
    auto mold = Mold::Blank(128, 1);
    TestSupport::LogCapture log;
    mold->Resize({0, 0, 1, 0});
    // Without a captured line the index below would be out of range, so the test ends here
    // instead.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, Platform::LogType::Warning);
    EXPECT_EQ(log.Lines()[0].message, "[Mold.Resize] Size(129, 1) is larger than (128, 128).");
}

TEST(MoldTest, ObserversHearTheBoardAndTheResizeUntilRemoved) {
    auto mold = Mold::Blank(1, 1);
    std::vector<std::string> lines;
    MoldLog observer(lines);
    {
        // The registration lives only to the end of this block; its destruction removes the
        // observer.
        auto registration = Registration::Add<MoldUpdater>(mold, &observer);
        mold->Resize({1, 0, 0, 0});
    }
    // The board grows again, to 3 by 1, but the list keeps its single line.
    mold->Resize({1, 0, 0, 0});
    EXPECT_EQ(lines, std::vector<std::string>{"mold resize (1, 1) (2, 1) Vector4Int(1, 0, 0, 0)"});
}

class MoldChangedLog : public IObserver<WorkshopUpdater>, public WorkshopUpdater {
public:
    WorkshopUpdater* Updater() override { return this; }
    void OnMoldChanged(const std::shared_ptr<IMold>& mold) override { molds.push_back(mold); }
    // Holds the molds by shared_ptr, so they stay alive and can be compared by identity, in the
    // order they were announced.
    std::vector<std::shared_ptr<IMold>> molds;
};

TEST(WorkshopTest, SettingAMoldNotifiesEveryTimeEvenTheSameOne) {
    auto first = Mold::Blank(1, 1);
    auto workshop = std::make_shared<Workshop>("story", "chapter", first);
    MoldChangedLog observer;
    // Registered after the workshop got its first mold, which is therefore not in the list.
    auto registration = Registration::Add<WorkshopUpdater>(workshop, &observer);
    auto second = Mold::Blank(2, 2);
    workshop->Mold(second);
    // Setting the same mold again counts as a change, so an observer has to cope with being handed
    // the one it already has.
    workshop->Mold(second);
    EXPECT_EQ(observer.molds, (std::vector<std::shared_ptr<IMold>>{second, second}));
    EXPECT_EQ(workshop->Mold(), second);
    workshop->Story("other");
    EXPECT_EQ(workshop->Story(), "other");
    EXPECT_EQ(observer.molds.size(), 2u) << "names notify nothing";
}

TEST(WorkshopTest, BuildsFromTheArchiveAndPassesTheReadersFailures) {
    auto archive = Storages::Repositories::Models::WorkshopArchive::Default();
    auto workshop = Scenes::Workshops::Tools::WorkshopEx::ToWorkshop(archive);
    EXPECT_EQ(workshop->Story(), "my_story");
    EXPECT_EQ(workshop->Chapter(), "my_chapter");
    ASSERT_EQ(workshop->Mold()->Size(), Int2(5, 5));
    EXPECT_TRUE(IsNormalFloor(workshop->Mold()->GetGround(4, 4)));

    // a sketch's own grounds and pieces go onto the blank Mold, and it writes back the same
    auto source = Mold::Blank(3, 2);
    // Takes the place of the floor that Blank laid on this cell.
    source->InsertGround(0, 0, Block::Create());
    source->InsertGround(1, 0, Floor::Slip());
    source->InsertGap(2, 1, Blade::Normal());
    source->InsertPlib(2, 1, Plib::Sleep(EFruit::Fruit3));
    source->InsertLand(0, 1, Land::Normal(EFruit::Fruit3));
    using Storages::Repositories::Sketches::SketchEx;
    // The text serves as the measure for the round trip: two boards count as equal if they give
    // the same sketch, so the pieces need no comparing one by one.
    std::string sketch = SketchEx::ToSketch(*source);
    auto read = Scenes::Workshops::Tools::MoldEx::ToMold(sketch);
    EXPECT_NE(std::dynamic_pointer_cast<Mold>(read), nullptr);
    EXPECT_EQ(SketchEx::ToSketch(*read), sketch);
    // The source did not touch this cell, so it has to come back as the plain floor of a blank
    // board.
    EXPECT_TRUE(IsNormalFloor(read->GetGround(2, 0)));

    archive.sketch = "";
    // ToWorkshop does not replace the reader's failure: its own message reaches the caller. The
    // result is dropped because only the failure matters.
    EXPECT_EQ(TestSupport::Message([&] { (void)Scenes::Workshops::Tools::WorkshopEx::ToWorkshop(archive); }),
              "Empty map.");
}

}  // namespace
