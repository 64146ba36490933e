// Scene objects: lifecycle hooks in order, handles that go missing with their object, per-scene
// managers, timed routines and timelines on scaled clocks.
#include "engine/scene/Scene.h"
#include "engine/time/Timeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Tavrel::Engine;

// Writes one word per hook into a log that the test owns. Only a reference is kept, so the tests
// declare the log before the scene and it outlives the recorder.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>& log) : log(log) {}
    void Awake() override { log.push_back("awake"); }
    void OnEnable() override { log.push_back("enable"); }
    void Start() override { log.push_back("start"); }
    void Update() override { log.push_back("update"); }
    void OnDisable() override { log.push_back("disable"); }
    void OnDestroy() override { log.push_back("destroy"); }

private:
    std::vector<std::string>& log;
};

TEST(Scene, HooksRunInLifecycleOrder) {
    std::vector<std::string> log;
    Scene scene;
    auto& object = scene.CreateObject("tower");
    object.AddComponent<Recorder>(log);
    scene.Frame(0.1f);
    object.SetActive(false);
    // The object is inactive, so this frame adds nothing to the log. After being switched on again
    // it is destroyed before another frame, so the log goes from enable straight to disable and
    // destroy.
    scene.Frame(0.1f);
    object.SetActive(true);
    scene.Destroy(object);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "disable", "enable", "disable",
                                             "destroy"}));
}

TEST(Scene, DeactivatingAParentDisablesItsChildren) {
    std::vector<std::string> log;
    Scene scene;
    auto& parent = scene.CreateObject("map");
    auto& child = scene.CreateObject("pedestal", &parent);
    child.AddComponent<Recorder>(log);
    // Only the parent is switched, yet the child's own hook runs and it no longer counts as
    // active. Destroying the parent later takes the child with it.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(log.back(), "disable");
    scene.Destroy(parent);
    EXPECT_EQ(log.back(), "destroy");
}

TEST(Scene, HandlesReadAsMissingOnceTheirObjectIsDestroyed) {
    std::vector<std::string> log;
    Scene scene;
    auto& object = scene.CreateObject("enemy");
    auto& recorder = object.AddComponent<Recorder>(log);
    const Handle<GameObject> handle = object.GetHandle();
    const Handle<Recorder> behaviour = recorder.HandleOf(&recorder);
    ASSERT_TRUE(handle);
    const auto slot = object.Id().slot;
    scene.Destroy(object);
    // Both handles read as missing as soon as Destroy returns, before a frame has run.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(behaviour);
    scene.Frame(0.1f);
    // The slot is reused by a new object; the old handle must still read as missing.
    auto& reused = scene.CreateObject("other");
    // The slots must match for the next check to mean anything: a handle that compared slots alone
    // would now point at the new object.
    EXPECT_EQ(reused.Id().slot, slot);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(reused.GetHandle());
}

TEST(Scene, AnObjectMayDestroyItselfInItsUpdate) {
    struct SelfDestroyer : Behaviour {
        // The object is destroyed while its own Update is still running, and it must be gone from
        // the count once the frame ends.
        void Update() override { GetScene().Destroy(Object()); }
    };
    Scene scene;
    scene.CreateObject("effect").AddComponent<SelfDestroyer>();
    scene.Frame(0.1f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Scene, AThrowingHandlerIsReportedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> errors;
    std::vector<std::string> log;
    Scene scene;
    // The sink is given the name of the hook along with the exception, which makes the entry
    // "Update: boom". The good object was created after the bad one, so its update shows that the
    // frame carried on.
    scene.SetErrorSink([&](const std::string& where, const std::exception& error) { errors.push_back(where + ": " + error.what()); });
    scene.CreateObject("bad").AddComponent<Thrower>();
    scene.CreateObject("good").AddComponent<Recorder>(log);
    scene.Frame(0.1f);
    EXPECT_EQ(errors, (std::vector<std::string>{"Update: boom"}));
    EXPECT_EQ(log.back(), "update");
}

// Updates run in creation order: early, actor, the pooled ones, late, last. A switch made by the
// actor takes effect in the same frame for objects after it, and in the next frame for those
// before it. Enabling early, for example, logs late and last in the first frame, then early, late
// and last in the second.
TEST(Scene, ASwitchMadeDuringTheUpdatesCountsForThoseNotYetReached) {
    struct Named : Behaviour {
        Named(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
        void Update() override { log.push_back(name); }
        std::vector<std::string>& log;
        std::string name;
    };
    struct Actor : Behaviour {
        explicit Actor(std::function<void()> act) : act(std::move(act)) {}
        void Update() override {
            // The function is emptied before it is called, so the switch happens in the first
            // frame only and the second frame shows its lasting result.
            if (act) std::exchange(act, nullptr)();
        }
        std::function<void()> act;
    };
    enum class Act { EnableLater, DisableLater, ActivateLater, DestroyLater, EnableEarlier, DestroyEarlier };
    struct Case {
        Act act;
        std::vector<std::string> firstFrame;
        std::vector<std::string> secondFrame;
    };
    const std::vector<Case> cases = {
        {Act::EnableLater, {"early", "late", "last"}, {"early", "late", "last"}},
        {Act::DisableLater, {"early", "last"}, {"early", "last"}},
        {Act::ActivateLater, {"early", "late", "last"}, {"early", "late", "last"}},
        {Act::DestroyLater, {"early", "last"}, {"early", "last"}},
        {Act::EnableEarlier, {"late", "last"}, {"early", "late", "last"}},
        {Act::DestroyEarlier, {"early", "late", "last"}, {"late", "last"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.act));
        std::vector<std::string> log;
        Scene scene;
        auto& earlyObject = scene.CreateObject("early");
        auto& early = earlyObject.AddComponent<Named>(log, "early");
        // Filled in after the actor is created, because creating the late object earlier would
        // move it ahead of the actor in the update order. The actor's function captures these by
        // reference and runs only in the first frame, when they are set.
        Named* late = nullptr;
        GameObject* lateObject = nullptr;
        scene.CreateObject("actor").AddComponent<Actor>([&] {
            switch (c.act) {
                case Act::EnableLater: late->SetEnabled(true); break;
                case Act::DisableLater: late->SetEnabled(false); break;
                case Act::ActivateLater: lateObject->SetActive(true); break;
                case Act::DestroyLater: scene.Destroy(*lateObject); break;
                case Act::EnableEarlier: early.SetEnabled(true); break;
                case Act::DestroyEarlier: scene.Destroy(earlyObject); break;
            }
        });
        // Some switched-off company between them, as a pool keeps.
        for (int i = 0; i < 5; ++i) scene.CreateObject("pooled").AddComponent<Named>(log, "pooled").SetEnabled(false);
        lateObject = &scene.CreateObject("late");
        late = &lateObject->AddComponent<Named>(log, "late");
        scene.CreateObject("last").AddComponent<Named>(log, "last");
        // Only the cases that switch something on need it off at the start; the others begin with
        // everything on.
        if (c.act == Act::EnableLater) late->SetEnabled(false);
        if (c.act == Act::ActivateLater) lateObject->SetActive(false);
        if (c.act == Act::EnableEarlier) early.SetEnabled(false);
        scene.Frame(0.1f);
        EXPECT_EQ(log, c.firstFrame);
        log.clear();
        scene.Frame(0.1f);
        EXPECT_EQ(log, c.secondFrame);
    }
}

class Manager : public Singleton<Manager> {
public:
    // The object that Instance creates for a manager carries this name, as the first checks of the
    // next test show.
    static constexpr const char* TypeName = "Manager";
};

TEST(Singleton, OnePerSceneFoundOrCreatedAndRetiredWhenDestroyed) {
    Scene scene;
    Manager* first = Manager::Instance(scene);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "Manager");
    EXPECT_EQ(Manager::Instance(scene), first);

    // A second one destroys its own object.
    auto& duplicate = scene.CreateObject("Another");
    // The duplicate's object is already destroyed when this call returns, and the first manager
    // stays the one that Instance finds.
    duplicate.AddComponent<Manager>();
    EXPECT_TRUE(duplicate.IsDestroyed());
    EXPECT_EQ(Manager::Instance(scene), first);

    // Once its manager has been destroyed, a scene gives null and does not create a replacement,
    // so callers of Instance must allow for null. This is kept per scene: the other one still gets
    // its own.
    scene.Destroy(first->Object());
    EXPECT_EQ(Manager::Instance(scene), nullptr);

    // Another scene has its own.
    Scene other;
    EXPECT_NE(Manager::Instance(other), nullptr);
}

TEST(Singleton, AManagerPlacedInTheSceneIsFound) {
    Scene scene;
    // Added before anyone asks for the manager, so Instance must return this one and not create a
    // second.
    auto& placed = scene.CreateObject("Placed").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(scene), &placed);
}

// Has no hooks; it only gives a routine an owner whose end or deactivation can stop it.
struct Host : Behaviour {};

TEST(Routine, WaitsSecondsOnItsClockAndStopsWithItsObject) {
    Scene scene;
    scene.Clocks().Game().SetLocalTimeScale(2.0f);
    auto& object = scene.CreateObject("host");
    auto& host = object.AddComponent<Host>();
    std::vector<int> steps;
    int step = 0;
    // The first step runs inside StartRoutine itself, so step 0 is logged before any frame. Each
    // returned Wait says when the function is called next.
    scene.StartRoutine(host, [&]() -> Wait {
        steps.push_back(step);
        if (step++ == 0) return Wait::ForSeconds(1.0f);
        return Wait::ForSeconds(10.0f);
    });
    EXPECT_EQ(steps, (std::vector<int>{0}));
    // At scale 2, one game second passes in half a real second.
    for (int i = 0; i < 4; ++i) scene.Frame(0.1f);
    // Four frames make 4 × 0.1 × 2 = 0.8 game seconds, short of the one second wait; the fifth
    // brings it to 1.0.
    EXPECT_EQ(steps.size(), 1u);
    scene.Frame(0.1f);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    scene.Destroy(object);
    // These frames add 40 game seconds, far past the ten second wait, so the count stays at 2 only
    // because the routine ended with its object.
    for (int i = 0; i < 200; ++i) scene.Frame(0.1f);
    EXPECT_EQ(steps.size(), 2u);
}

TEST(Routine, WaitsForAConditionAndForTheEndOfTheFrame) {
    Scene scene;
    auto& host = scene.CreateObject("host").AddComponent<Host>();
    bool ready = false;
    std::vector<std::string> trace;
    struct Late : Behaviour {
        std::vector<std::string>* trace;
        void Update() override { trace->push_back("update"); }
    };
    int step = 0;
    // The counter picks the step: wait for the flag, then for the end of the frame, then finish.
    scene.StartRoutine(host, [&]() -> Wait {
        switch (step++) {
            case 0: return Wait::Until([&] { return ready; });
            case 1: trace.push_back("ready"); return Wait::ForEndOfFrame();
            default: trace.push_back("end of frame"); return Wait::Finished();
        }
    });
    scene.CreateObject("late").AddComponent<Late>().trace = &trace;
    scene.Frame(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"update"}));
    ready = true;
    scene.Frame(0.1f);
    // In the second frame the condition is tested after the updates, so "update" comes before
    // "ready". The end of frame step then follows within the same frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "update", "ready", "end of frame"}));
}

TEST(Routine, StopsWhenItsObjectIsDeactivated) {
    Scene scene;
    auto& object = scene.CreateObject("host");
    auto& host = object.AddComponent<Host>();
    int resumed = 0;
    const auto routine = scene.StartRoutine(host, [&]() -> Wait {
        ++resumed;
        return Wait::ForNextFrame();
    });
    scene.Frame(0.1f);
    object.SetActive(false);
    scene.Frame(0.1f);
    object.SetActive(true);
    scene.Frame(0.1f);
    // One run comes from the start and one from the first frame. Deactivating the object ends the
    // routine for good, so switching it on again does not resume it.
    EXPECT_EQ(resumed, 2);
    EXPECT_FALSE(scene.IsRunning(routine));
}

// Members are built in the order they are declared, so the scene has to come first: the object and
// the timeline are references to things it creates. The timeline runs on a clock of its own, which
// also follows the game clock.
class TimelineTest : public testing::Test {
protected:
    Scene scene;
    GameObject& object = scene.CreateObject("enemy");
    Timeline& timeline = object.AddComponent<Timeline>(&scene.Clocks().Create("Enemy"));
    std::vector<std::string> fired;
};

TEST_F(TimelineTest, FiresDuePlansInOrderButNeverInTheFrameThatMadeThem) {
    // A delay of zero still does not run at once; the plan waits for the next frame.
    timeline.Plan(0.0f, [&] { fired.push_back("now"); });
    timeline.Plan(0.25f, [&] { fired.push_back("b"); });
    timeline.Plan(0.15f, [&] { fired.push_back("a"); });
    const auto cancelled = timeline.Plan(0.2f, [&] { fired.push_back("cancelled"); });
    EXPECT_TRUE(timeline.Cancel(cancelled));
    scene.Frame(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"now"}));
    // The timeline now stands at 0.3, so the plans for 0.15 and 0.25 are both due. They fire by
    // due time, although b was planned before a, and the cancelled one at 0.2 stays out.
    scene.Frame(0.2f);
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "a", "b"}));
}

TEST_F(TimelineTest, APlanMadeByAFiringPlanWaitsForTheNextFrame) {
    timeline.Plan(0.1f, [&] {
        fired.push_back("first");
        // Already due when it is made, yet held back while the current frame fires its plans. The
        // short frame that follows is enough to release it.
        timeline.Plan(0.0f, [&] { fired.push_back("second"); });
    });
    scene.Frame(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
    scene.Frame(0.01f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimelineTest, FollowsTheScaleOfItsClocksAndStandsStillAtZero) {
    timeline.Plan(1.0f, [&] { fired.push_back("due"); });
    // With the game clock at zero, ten real seconds add nothing to the timeline, and the plan
    // keeps its whole second to wait.
    scene.Clocks().Game().SetLocalTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) scene.Frame(0.1f);
    EXPECT_TRUE(fired.empty());
    scene.Clocks().Game().SetLocalTimeScale(3.0f);
    timeline.SetLocalTimeScale(0.5f);
    // 1.5× real time: one second of the timeline in 2/3 of a real second.
    for (int i = 0; i < 6; ++i) scene.Frame(0.1f);
    // Six frames give 6 × 0.1 × 1.5 = 0.9 seconds, just short; the seventh reaches 1.05 and fires
    // the plan.
    EXPECT_TRUE(fired.empty());
    scene.Frame(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"due"}));
}

TEST_F(TimelineTest, PlansDieWithTheirObject) {
    timeline.Plan(0.1f, [&] { fired.push_back("late"); });
    scene.Destroy(object);
    // The plan was due in the first of these frames, so an empty list means it went with the
    // object.
    for (int i = 0; i < 5; ++i) scene.Frame(0.1f);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
