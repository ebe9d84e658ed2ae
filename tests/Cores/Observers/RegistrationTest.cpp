/*
 * Ties an observer to a Floor through a Registration and counts the notices to see how long the
 * tie holds. The count runs on through the whole test, so each step relies on those before it. The
 * last part destroys the subject first and then resets the registration.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Cores/Models/Grounds.h"
#include "Cores/Observers/Registration.h"

namespace {

using Cores::Models::Floor;
using Cores::Models::TileUpdater;
using Cores::Observers::Registration;

class Offsets : public Cores::Observers::IObserver<TileUpdater>, public virtual TileUpdater {
public:
    TileUpdater* Updater() override { return this; }
    void OnOffseted(Int2, Int2) override { ++count; }
    int count = 0;
};

TEST(RegistrationTest, EndsWithItsOwnerAndOutlivesItsSubject) {
    auto floor = Floor::Normal();
    Offsets offsets;
    {
        Registration registration = Registration::Add<TileUpdater>(floor, &offsets);
        floor->Offseted({0, 0}, {1, 0});
        EXPECT_EQ(offsets.count, 1);
        // Were the observer registered twice after the move, the next notice would bring the count
        // to 3.
        Registration moved = std::move(registration);
        floor->Offseted({1, 0}, {2, 0});
        EXPECT_EQ(offsets.count, 2) << "moving keeps one registration";
    }
    floor->Offseted({2, 0}, {3, 0});
    EXPECT_EQ(offsets.count, 2) << "the registration ended with its scope";

    Registration outlived = Registration::Add<TileUpdater>(floor, &offsets);
    floor.reset();
    outlived.Reset();  // the subject is gone: nothing to remove, nothing touched
    EXPECT_FALSE(outlived);
}

}  // namespace
