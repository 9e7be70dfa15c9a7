// Timed routines and delayed calls: game-time waits, pauses, hosts and cancellation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/captured_log.h"
#include "engine/start_routine_on.h"
#include "engine/world.h"

namespace {

using engine::Behaviour;
using engine::ComponentOf;
using engine::Routine;
using engine::SceneObject;
using engine::World;

// Shared by Host::Explode and wait_then_mark, which append to it, and by the tests, which compare
// it whole. It outlives each test, so SetUp empties it; otherwise entries of an earlier test would
// break the comparisons.
std::vector<std::string> events;

class Host : public ComponentOf<Host, Behaviour> {
 public:
  void Explode() { events.push_back("explode"); }
  // invoke is given a name as text, and this table ties "Explode" to the method. The key must
  // match the text passed to invoke exactly: a name without an entry ends as a log line, not a
  // call. The table is static, so it is built on the first call and then shared by the Hosts.
  const engine::Operations& operations() const override {
    static const auto table = engine::Operations::of<Host>({{"Explode", &Host::Explode}});
    return table;
  }
  // Counts once as it starts and once more each time it is resumed, with no end of its own, so a
  // count that stands still shows that the host or a stop ended it. The coroutine keeps a
  // reference to the counter, which must therefore outlive the routine. The method's name appears
  // in the expected log lines below.
  Routine CountsIE(int& frames) {
    for (;;) {
      ++frames;
      co_await engine::next_frame();
    }
  }
};

// Leaves "begin" before its wait and "end" after it, so events tells how far it got. The double
// and the world are held by reference across the suspension and must still exist when it resumes.
// Tests preset finished_at to -1, so a value below zero means the wait is not over.
Routine wait_then_mark(double& finished_at, World& world, float seconds) {
  events.push_back("begin");
  co_await engine::wait_seconds(seconds);
  finished_at = world.time().time;
  events.push_back("end");
}

Routine count_frames(int& frames) {
  for (;;) {
    ++frames;
    co_await engine::next_frame();
  }
}

// Each test gets a world with an empty scene 0 loaded and one Host on an object of that name. The
// scope is declared after the world it refers to, so it is built later and destroyed first;
// swapping the two would break that.
class RoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    world.set_scene_catalog({{"Zero", [](World&) {}}});
    world.load_scene_now(0);
    object = &world.create_object("Host");
    host = &object->add<Host>();
  }
  // Steps of 1/60 s make 60 frames one second of game time at time scale 1. A frame runs at the
  // time reached before its own step is added, so the n-th frame of a fresh world runs at (n -
  // 1)/60 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(1.0f / 60.0f);
  }
  World world;
  engine::WorldScope scope{world};
  SceneObject* object = nullptr;
  Host* host = nullptr;
};

TEST_F(RoutinesTest, FirstSegmentRunsAtOnce) {
  double finished = -1;
  // No frame is stepped here: "begin" has to come from start_routine itself, and the missing "end"
  // shows that the routine was suspended at its wait.
  world.start_routine(*host, wait_then_mark(finished, world, 1.0f));
  EXPECT_EQ(events, std::vector<std::string>({"begin"}));
}

// A frame runs at the time of its start: a routine started in a run's first frame (at 0 s)
// that waits 5 s resumes in frame 300, at 5 s, not one frame later.
class StartsWaiting : public ComponentOf<StartsWaiting, Behaviour> {
 public:
  void on_start() override {
    started_at = world().time().time;
    start_routine(wait_then_mark(finished_at, world(), 5.0f));
  }
  double started_at = -1, finished_at = -1;
};

TEST_F(RoutinesTest, AFiveSecondWaitFromTheFirstFrameEndsInTheFrameAtFiveSeconds) {
  StartsWaiting& waiting = world.create_object("Waiting").add<StartsWaiting>();
  frames(1);
  EXPECT_EQ(waiting.started_at, 0.0);
  // The first frame ran at 0 s, so these run at 1/60 s up to 299/60 s, about 4.983 s, and the wait
  // is still open. The next one runs at 300/60 s, exactly the 5 s asked for. The small tolerance
  // is for rounding in the summed steps.
  frames(299);
  EXPECT_LT(waiting.finished_at, 0) << "299 frames are 4.983 s";
  frames(1);
  EXPECT_NEAR(waiting.finished_at, 5.0, 1e-5);
}

TEST_F(RoutinesTest, TwoSecondWaitStandsStillDuringAPause) {
  double finished = -1;
  world.start_routine(*host, wait_then_mark(finished, world, 2.0f));
  frames(60);  // 1 s
  world.set_time_scale(0.0f);
  frames(600);  // 10 s of pause
  EXPECT_LT(finished, 0);
  world.set_time_scale(1.0f);
  // The clock stood at 1 s through the pause, so these 59 frames run from 60/60 s to 118/60 s,
  // short of the 2 s wanted. Of the two that follow, the second runs at 120/60 s and ends the
  // wait; the check allows one frame of slack.
  frames(59);
  EXPECT_LT(finished, 0);
  frames(2);
  EXPECT_NEAR(finished, 2.0, 1.0 / 60.0 + 1e-4);
}

TEST_F(RoutinesTest, OneFrameWaitsKeepRunningAtTimeScaleZero) {
  int counted = 0;
  world.start_routine(*host, count_frames(counted));
  world.set_time_scale(0.0f);
  frames(5);
  // One count from the start and one from each of the 5 frames: next_frame waits for frames, not
  // for game time.
  EXPECT_EQ(counted, 6);
}

// Runs the same steps for four ways of losing a host, the child's own removal or deactivation and
// that of its parent. The routine must stop in each, and making the objects active again must not
// bring it back.
TEST_F(RoutinesTest, RoutinesEndWithTheirHostObjectAndDoNotResumeOnReactivation) {
  struct Case {
    const char* how;
    void (*end)(World&, SceneObject& child);
  };
  const Case cases[] = {
      {"removed", [](World& w, SceneObject& child) { w.remove(child); }},
      {"parent removed", [](World& w, SceneObject& child) { w.remove(*child.parent()); }},
      {"deactivated", [](World&, SceneObject& child) { child.set_active(false); }},
      {"parent deactivated", [](World&, SceneObject& child) { child.parent()->set_active(false); }},
  };
  for (const Case& c : cases) {
    SceneObject& parent = world.create_object("Parent");
    SceneObject& child = world.create_object("Child", &parent);
    // Ids are taken before the objects can go, because after a removal the references may no
    // longer be used, while alive can still be asked about an id.
    const engine::ObjectId parent_id = parent.id();
    const engine::ObjectId child_id = child.id();
    int counted = 0;
    world.start_routine(child.add<Host>(), count_frames(counted));
    frames(2);
    c.end(world, child);
    int at_end = counted;
    // A removal takes effect at the end of a frame, so one must pass before alive can tell the
    // cases apart. The count is read before it, so the check also covers this frame: the routine
    // may not run once more in it.
    frames(1);
    // True for the two deactivation cases. Either the parent or the child was switched off, so
    // both are switched on.
    if (world.alive(child_id)) {
      parent.set_active(true);
      child.set_active(true);
    }
    frames(3);
    EXPECT_EQ(counted, at_end) << c.how;
    EXPECT_EQ(world.running_routine_count(), 0u) << c.how;
    // The parent survives three of the cases and is cleared away here, so the next case starts
    // without leftovers. In "parent removed" it has already gone.
    if (world.alive(parent_id)) world.remove(parent);
    frames(1);
  }
}

TEST_F(RoutinesTest, StopAllEndsOnlyTheHostsOwnRoutines) {
  Host& other = world.create_object("Other").add<Host>();
  int mine = 0, theirs = 0;
  world.start_routine(*host, count_frames(mine));
  world.start_routine(other, count_frames(theirs));
  host->stop_all_routines();
  frames(3);
  EXPECT_EQ(mine, 1);
  // One count at the start and one for each of the 3 frames, while the stopped routine keeps just
  // its first.
  EXPECT_EQ(theirs, 4);
}

// Goes through start and stop twice on one host, as a stop must not use up the host's ability to
// be stopped again. Each counter keeps the 1 from its immediate start, and 30 frames, 0.5 s, are
// well past the 0.1 s of both calls.
TEST_F(RoutinesTest, RoutinesAndCallsMadeAfterAStopAreEndedByTheNextStop) {
  int first = 0, second = 0;
  world.start_routine(*host, count_frames(first));
  host->invoke("Explode", 0.1f);
  host->stop_all_routines();
  host->cancel_invokes();
  world.start_routine(*host, count_frames(second));
  host->invoke("Explode", 0.1f);
  host->stop_all_routines();
  host->cancel_invokes();
  frames(30);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(RoutinesTest, DelayedCallRunsAfterItsGameTimeAndUnknownNamesAreHarmless) {
  CapturedLog log;
  host->invoke("Explode", 1.3f);
  host->invoke("ST_ManagerInitialization", 0.5f);
  host->invoke("ST_ManagerInitialization", 0.7f);
  world.set_time_scale(0.2f);  // slow motion: five times slower
  // At scale 0.2, 6 s of frames give 1.2 s of game time, short of 1.3 s; the seventh second brings
  // it to 1.4 s. The unknown calls, due at 0.5 s and 0.7 s, are both past by then, yet share one
  // log line.
  frames(60 * 6);
  EXPECT_TRUE(events.empty());
  frames(60 * 1);
  EXPECT_EQ(events, std::vector<std::string>({"explode"}));
  EXPECT_EQ(log.lines, std::vector<std::string>(
                           {"Delayed call \"ST_ManagerInitialization\" on \"Host\": no operation of that name"}))
      << "told once, naming the object and the operation";
}

// A routine started on an inactive or removed host does not run, and says so once per object
// and routine, naming both.
TEST_F(RoutinesTest, RoutineOnAHostThatCannotRunItIsToldOnceAndNotStarted) {
  CapturedLog log;
  int counted = 0;
  object->set_active(false);
  EXPECT_EQ(engine::start_routine_on(host, &Host::CountsIE, counted), 0u);
  EXPECT_EQ(engine::start_routine_on(host, &Host::CountsIE, counted), 0u);
  SceneObject& going = world.create_object("Going");
  Host& removed = going.add<Host>();
  going.remove<Host>();
  // Made before another frame is stepped, while the removed behaviour can still be asked for its
  // object. Three refused starts leave two lines, as the first two share object and routine, and
  // counted stays 0 because not even the first segment ran.
  engine::start_routine_on(&removed, &Host::CountsIE, counted);
  frames(3);
  EXPECT_EQ(counted, 0);
  EXPECT_EQ(world.running_routine_count(), 0u);
  EXPECT_EQ(log.lines, std::vector<std::string>({
                           "Routine CountsIE not started: its host \"Host\" is inactive",
                           "Routine CountsIE not started: its host \"Going\" is removed",
                       }));
}

// start_routine_on hosts the routine on the behaviour it belongs to: it ends with that
// behaviour's object, not with the caller's; a missing host starts nothing.
class Caller : public ComponentOf<Caller, Behaviour> {
 public:
  Host* target = nullptr;
  int* counted = nullptr;  // the test's, as the routine outlives its caller
  engine::RoutineId started = 0;
  // The counter is dereferenced even when target is null, so each Caller needs one, including the
  // one without a host. Both fields must be set before the first frame, which is when this runs.
  void on_start() override { started = engine::start_routine_on(target, &Host::CountsIE, *counted); }
};

TEST_F(RoutinesTest, RoutineStartedOnAnotherBehaviourEndsWithThatBehaviour) {
  int counted = 0;
  Caller& caller = world.create_object("Caller").add<Caller>();
  caller.target = host;
  caller.counted = &counted;
  Caller& without_target = world.create_object("Lonely").add<Caller>();
  without_target.counted = &counted;
  frames(1);
  EXPECT_NE(caller.started, 0u);
  EXPECT_EQ(without_target.started, 0u) << "a missing host starts nothing";
  world.remove(caller.object());  // the caller goes: the routine is not its own
  frames(2);
  // One count when the caller's start step ran and one in each of the 2 frames after it, although
  // the caller was removed before them.
  EXPECT_EQ(counted, 3);
  world.remove(*object);
  frames(2);
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(world.running_routine_count(), 0u);
}

TEST_F(RoutinesTest, DelayedCallIsCancelledWhenItsObjectIsRemoved) {
  host->invoke("Explode", 0.1f);
  world.remove(*object);
  // The 0.1 s call would come due within these 0.5 s, but the removal takes effect at the end of
  // the first frame.
  frames(30);
  EXPECT_TRUE(events.empty());
}

}  // namespace
