/*
 * Binds the classes of level gameplay to the names that scenes and prefabs use. A single function
 * does the work: a run of RegisterType calls for components, then RegisterScriptableObject calls
 * for classes kept as assets, then a hand-over to RegisterDemoTypes. Nothing here creates an
 * object or lists its fields; a class describes those in its own Reflect method, as ItemDropper
 * and ChaseBehaviour do. The template arguments need the classes declared, so a new component
 * takes both an include and a line in the function.
 */
#include "src/gameplay/GameplayTypes.h"

#include "platform/core/assets/ScriptableObject.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "src/gameplay/creatures/carriers/ItemDropper.h"
#include "src/gameplay/creatures/carriers/RescueCarrier.h"
#include "src/gameplay/creatures/chase/ChaseBehaviour.h"
#include "src/gameplay/creatures/chase/ShooterChaseBehaviour.h"
#include "src/gameplay/creatures/chase/StrikeChaseBehaviour.h"
#include "src/gameplay/creatures/movement/CreatureWander.h"
#include "src/gameplay/creatures/movement/FollowBehaviour.h"
#include "src/gameplay/creatures/movement/FollowTarget.h"
#include "src/gameplay/creatures/movement/PathFollowBehaviour.h"
#include "src/gameplay/creatures/movement/PatrolBehaviour.h"
#include "src/gameplay/creatures/movement/WanderBehaviour.h"
#include "src/gameplay/creatures/parts/CreatureAnimator.h"
#include "src/gameplay/creatures/parts/CreatureAttackAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/NavDestination.h"
#include "src/gameplay/creatures/parts/RigidbodyMover.h"
#include "src/gameplay/creatures/sequences/DefeatSequence.h"
#include "src/gameplay/creatures/sequences/DisplaySequence.h"
#include "src/gameplay/creatures/sequences/HopSpawnSequence.h"
#include "src/gameplay/creatures/sequences/SpawnSequence.h"
#include "src/gameplay/creatures/sequences/SummonSequence.h"
#include "src/gameplay/demos/DemoTypes.h"
#include "src/gameplay/gadgets/BallisticLauncher.h"
#include "src/gameplay/gadgets/DebrisBurst.h"
#include "src/gameplay/gadgets/ExpiringSpinner.h"
#include "src/gameplay/gadgets/FacePlayerTurner.h"
#include "src/gameplay/gadgets/JumpSpawner.h"
#include "src/gameplay/gadgets/LaunchPad.h"
#include "src/gameplay/gadgets/PhysicsGrab.h"
#include "src/gameplay/gadgets/RandomSpawner.h"
#include "src/gameplay/gadgets/SpinningSpawner.h"
#include "src/gameplay/gadgets/WaterSplash.h"
#include "src/gameplay/health/DebrisScatter.h"
#include "src/gameplay/health/DisposableHealth.h"
#include "src/gameplay/health/HealTrigger.h"
#include "src/gameplay/health/HitReactionHealth.h"
#include "src/gameplay/health/KnockOffZone.h"
#include "src/gameplay/health/ParticleDamage.h"
#include "src/gameplay/health/PlayerHealth.h"
#include "src/gameplay/health/TimedHitVolume.h"
#include "src/gameplay/health/TimedSwap.h"
#include "src/gameplay/indicators/IndicatorTarget.h"
#include "src/gameplay/indicators/IndicatorWidget.h"
#include "src/gameplay/indicators/IndicatorWidgetPool.h"
#include "src/gameplay/indicators/OffscreenIndicatorManager.h"
#include "src/gameplay/messages/FadeTeleporter.h"
#include "src/gameplay/messages/InfoSign.h"
#include "src/gameplay/messages/MessageTrigger.h"
#include "src/gameplay/messages/WindowStation.h"
#include "src/gameplay/movers/Billboard.h"
#include "src/gameplay/movers/BlinkingGraphic.h"
#include "src/gameplay/movers/LocalSpinner.h"
#include "src/gameplay/movers/PathPoint.h"
#include "src/gameplay/movers/QuadraticBezier.h"
#include "src/gameplay/movers/RotateToTarget.h"
#include "src/gameplay/movers/Rotator.h"
#include "src/gameplay/movers/SpeedMover.h"
#include "src/gameplay/movers/TweenMover.h"
#include "src/gameplay/objectives/Objective.h"
#include "src/gameplay/objectives/ObjectiveSequence.h"
#include "src/gameplay/objectives/counts/ActivationCountObjective.h"
#include "src/gameplay/objectives/counts/DamageBurstObjective.h"
#include "src/gameplay/objectives/counts/DefeatCountObjective.h"
#include "src/gameplay/objectives/counts/EventCountObjective.h"
#include "src/gameplay/objectives/counts/TargetCountObjective.h"
#include "src/gameplay/objectives/delivery/DeliveryObjective.h"
#include "src/gameplay/objectives/encounters/CollectObjective.h"
#include "src/gameplay/objectives/encounters/ProximityObjective.h"
#include "src/gameplay/objectives/switches/SwitchCycler.h"
#include "src/gameplay/objectives/switches/SwitchOrderObjective.h"
#include "src/gameplay/objectives/tasks/AllTasksDoneObjective.h"
#include "src/gameplay/objectives/tasks/TaskCheckObjective.h"
#include "src/gameplay/objectives/tasks/ZoneTasksDoneObjective.h"
#include "src/gameplay/objectives/triggers/InputPromptObjective.h"
#include "src/gameplay/objectives/triggers/MessageObjective.h"
#include "src/gameplay/objectives/triggers/TriggerEnterObjective.h"
#include "src/gameplay/objectives/triggers/TriggerZoneObjective.h"
#include "src/gameplay/pickups/AbilityUnlockPickup.h"
#include "src/gameplay/pickups/CheckpointTrigger.h"
#include "src/gameplay/pickups/FallingDrop.h"
#include "src/gameplay/pickups/ItemMagnet.h"
#include "src/gameplay/pickups/PooledSpawner.h"
#include "src/gameplay/pickups/ResourcePickup.h"
#include "src/gameplay/pointer/DraggableObject.h"
#include "src/gameplay/pointer/PointerDrag.h"
#include "src/gameplay/props/BreakableProp.h"
#include "src/gameplay/props/ShatterableObject.h"
#include "src/gameplay/props/TriggeredProducer.h"
#include "src/gameplay/rendering/MeshCombiner.h"
#include "src/gameplay/rendering/PlanarWaterReflection.h"
#include "src/gameplay/switches/LevelDoneFlag.h"
#include "src/gameplay/switches/ObjectStepper.h"
#include "src/gameplay/switches/PlayerTriggerEvent.h"
#include "src/gameplay/switches/PressureSwitch.h"
#include "src/gameplay/switches/TagCollectorZone.h"
#include "src/gameplay/switches/TriggerEventRelay.h"
#include "src/gameplay/targets/SplineSpeedControl.h"
#include "src/gameplay/tasks/ChecklistAction.h"
#include "src/gameplay/tasks/ChecklistItem.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "src/gameplay/utilities/data/ComponentMapper.h"
#include "src/gameplay/utilities/data/FloatPairSettings.h"
#include "src/gameplay/utilities/layout/LayoutRefresher.h"
#include "src/gameplay/utilities/layout/ParentLayoutRefresher.h"
#include "src/gameplay/utilities/layout/TextSetter.h"
#include "src/gameplay/utilities/scene/AnimatorStatePlayer.h"
#include "src/gameplay/utilities/scene/DeferredReparent.h"
#include "src/gameplay/utilities/scene/DistanceCuller.h"
#include "src/gameplay/utilities/scene/RandomSoundOnEnter.h"
#include "src/gameplay/utilities/scene/StateStopAction.h"
#include "src/gameplay/utilities/scene/TerrainCloner.h"
#include "src/gameplay/utilities/shaders/ShaderVectorApplier.h"
#include "src/gameplay/utilities/shaders/ShaderVectorLibrary.h"
#include "src/gameplay/utilities/timing/ElapsedClock.h"
#include "src/gameplay/utilities/timing/FrameRateCounter.h"
#include "src/gameplay/utilities/timing/SpriteFade.h"
#include "src/gameplay/utilities/timing/TaskAttemptLog.h"
#include "src/gameplay/utilities/variants/VariantActivator.h"
#include "src/gameplay/variants/LevelSkip.h"

namespace brenloch {

// Every string here repeats its class name, but the compiler does not tie the two together.
// Renaming a class in C++ leaves its string as it was, and scenes that use the old name depend on
// that string staying. Change a string only together with the scenes and prefabs that mention it.
void RegisterGameplayTypes() {
    engine::RegisterType<AbilityUnlockPickup>("AbilityUnlockPickup");
    engine::RegisterType<ActivationCountObjective>("ActivationCountObjective");
    engine::RegisterType<AllTasksDoneObjective>("AllTasksDoneObjective");
    engine::RegisterType<AnimatorStatePlayer>("AnimatorStatePlayer");
    engine::RegisterType<BallisticLauncher>("BallisticLauncher");
    engine::RegisterType<Billboard>("Billboard");
    engine::RegisterType<BlinkingGraphic>("BlinkingGraphic");
    engine::RegisterType<BreakableProp>("BreakableProp");
    // Registered as a component in its own right: its Reflect method supplies the fields a scene
    // fills in, such as targetTags, detectionRadius and attackRange, and this line supplies only
    // the name.
    engine::RegisterType<ChaseBehaviour>("ChaseBehaviour");
    engine::RegisterType<ChecklistAction>("ChecklistAction");
    engine::RegisterType<ChecklistItem>("ChecklistItem");
    engine::RegisterType<CheckpointTrigger>("CheckpointTrigger");
    engine::RegisterType<CollectObjective>("CollectObjective");
    engine::RegisterType<ComponentMapper>("ComponentMapper");
    // RescueCarrier takes one of these from its body and sets its speed to zero when a rescue
    // begins.
    engine::RegisterType<CreatureAnimator>("CreatureAnimator");
    // ChaseBehaviour casts its body's animator to this class to trigger attacks. A body whose
    // animator is of another kind can still chase, but its attack triggers do nothing.
    engine::RegisterType<CreatureAttackAnimator>("CreatureAttackAnimator");
    // The creature behaviours find their working parts through this component rather than
    // searching for them: ChaseBehaviour takes the destination, animator and agent from it,
    // ItemDropper the mover and the rigid body, and RescueCarrier the animator. A change to its
    // fields therefore reaches all three.
    engine::RegisterType<CreatureBody>("CreatureBody");
    engine::RegisterType<CreatureWander>("CreatureWander");
    engine::RegisterType<DamageBurstObjective>("DamageBurstObjective");
    engine::RegisterType<DebrisBurst>("DebrisBurst");
    engine::RegisterType<DebrisScatter>("DebrisScatter");
    // The list is only roughly alphabetical: this entry stands before DefeatCountObjective, and
    // SpinningSpawner stands before SpawnSequence. When adding a class, search for its name rather
    // than trusting its place, so that it is not entered twice.
    engine::RegisterType<DefeatSequence>("DefeatSequence");
    engine::RegisterType<DefeatCountObjective>("DefeatCountObjective");
    engine::RegisterType<DeferredReparent>("DeferredReparent");
    engine::RegisterType<DeliveryObjective>("DeliveryObjective");
    engine::RegisterType<DisposableHealth>("DisposableHealth");
    engine::RegisterType<DisplaySequence>("DisplaySequence");
    engine::RegisterType<DistanceCuller>("DistanceCuller");
    engine::RegisterType<DraggableObject>("DraggableObject");
    engine::RegisterType<ElapsedClock>("ElapsedClock");
    engine::RegisterType<EventCountObjective>("EventCountObjective");
    engine::RegisterType<ExpiringSpinner>("ExpiringSpinner");
    engine::RegisterType<FacePlayerTurner>("FacePlayerTurner");
    engine::RegisterType<FadeTeleporter>("FadeTeleporter");
    engine::RegisterType<FallingDrop>("FallingDrop");
    // Although its header lies in the data folder, this class is registered as an ordinary type
    // and not through RegisterScriptableObject as the two assets at the end are.
    engine::RegisterType<FloatPairSettings>("FloatPairSettings");
    engine::RegisterType<FollowBehaviour>("FollowBehaviour");
    engine::RegisterType<FollowTarget>("FollowTarget");
    engine::RegisterType<FrameRateCounter>("FrameRateCounter");
    engine::RegisterType<HealTrigger>("HealTrigger");
    engine::RegisterType<HitReactionHealth>("HitReactionHealth");
    engine::RegisterType<HopSpawnSequence>("HopSpawnSequence");
    engine::RegisterType<IndicatorTarget>("IndicatorTarget");
    engine::RegisterType<IndicatorWidget>("IndicatorWidget");
    engine::RegisterType<IndicatorWidgetPool>("IndicatorWidgetPool");
    engine::RegisterType<InfoSign>("InfoSign");
    engine::RegisterType<InputPromptObjective>("InputPromptObjective");
    // The name registered here covers the component as a whole. The method names ReArm and
    // MarkDue, one of which the class uses for its countdown, come from its Reflect method
    // instead.
    engine::RegisterType<ItemDropper>("ItemDropper");
    engine::RegisterType<ItemMagnet>("ItemMagnet");
    engine::RegisterType<JumpSpawner>("JumpSpawner");
    engine::RegisterType<KnockOffZone>("KnockOffZone");
    engine::RegisterType<LaunchPad>("LaunchPad");
    engine::RegisterType<LayoutRefresher>("LayoutRefresher");
    engine::RegisterType<LevelDoneFlag>("LevelDoneFlag");
    engine::RegisterType<LevelSkip>("LevelSkip");
    engine::RegisterType<LevelTaskManager>("LevelTaskManager");
    engine::RegisterType<LocalSpinner>("LocalSpinner");
    engine::RegisterType<MeshCombiner>("MeshCombiner");
    engine::RegisterType<MessageObjective>("MessageObjective");
    engine::RegisterType<MessageTrigger>("MessageTrigger");
    // ChaseBehaviour hands this component the target's position on each Tick that has a target, so
    // the path is steered here while the chase only decides where to go.
    engine::RegisterType<NavDestination>("NavDestination");
    engine::RegisterType<ObjectStepper>("ObjectStepper");
    engine::RegisterType<Objective>("Objective");
    engine::RegisterType<ObjectiveSequence>("ObjectiveSequence");
    engine::RegisterType<OffscreenIndicatorManager>("OffscreenIndicatorManager");
    engine::RegisterType<ParentLayoutRefresher>("ParentLayoutRefresher");
    engine::RegisterType<ParticleDamage>("ParticleDamage");
    engine::RegisterType<PathFollowBehaviour>("PathFollowBehaviour");
    engine::RegisterType<PathPoint>("PathPoint");
    engine::RegisterType<PatrolBehaviour>("PatrolBehaviour");
    engine::RegisterType<PhysicsGrab>("PhysicsGrab");
    engine::RegisterType<PlanarWaterReflection>("PlanarWaterReflection");
    // ItemDropper, RescueCarrier and ChaseBehaviour do not name this class. They reach the
    // player's health through the health reference on PlayerBody, which they hold as a plain
    // Health.
    engine::RegisterType<PlayerHealth>("PlayerHealth");
    engine::RegisterType<PlayerTriggerEvent>("PlayerTriggerEvent");
    engine::RegisterType<PointerDrag>("PointerDrag");
    engine::RegisterType<PooledSpawner>("PooledSpawner");
    engine::RegisterType<PressureSwitch>("PressureSwitch");
    engine::RegisterType<ProximityObjective>("ProximityObjective");
    engine::RegisterType<QuadraticBezier>("QuadraticBezier");
    engine::RegisterType<RandomSoundOnEnter>("RandomSoundOnEnter");
    engine::RegisterType<RandomSpawner>("RandomSpawner");
    // Its body and player fields are marked as required by Reflect; the pickup point is checked
    // only when a rescue starts.
    engine::RegisterType<RescueCarrier>("RescueCarrier");
    engine::RegisterType<ResourcePickup>("ResourcePickup");
    // ItemDropper both moves and turns its creature through this component, and reads the rigid
    // body's speed separately to tell when the trip is over.
    engine::RegisterType<RigidbodyMover>("RigidbodyMover");
    engine::RegisterType<RotateToTarget>("RotateToTarget");
    engine::RegisterType<Rotator>("Rotator");
    engine::RegisterType<ShaderVectorApplier>("ShaderVectorApplier");
    engine::RegisterType<ShatterableObject>("ShatterableObject");
    // A registration binds exactly one class to one name, so the ChaseBehaviour entry does not
    // cover this class or StrikeChaseBehaviour; each needs a line of its own.
    engine::RegisterType<ShooterChaseBehaviour>("ShooterChaseBehaviour");
    engine::RegisterType<SpeedMover>("SpeedMover");
    engine::RegisterType<SpinningSpawner>("SpinningSpawner");
    engine::RegisterType<SpawnSequence>("SpawnSequence");
    engine::RegisterType<SplineSpeedControl>("SplineSpeedControl");
    engine::RegisterType<SpriteFade>("SpriteFade");
    engine::RegisterType<StrikeChaseBehaviour>("StrikeChaseBehaviour");
    engine::RegisterType<SummonSequence>("SummonSequence");
    engine::RegisterType<SwitchCycler>("SwitchCycler");
    engine::RegisterType<SwitchOrderObjective>("SwitchOrderObjective");
    engine::RegisterType<TagCollectorZone>("TagCollectorZone");
    engine::RegisterType<TargetCountObjective>("TargetCountObjective");
    engine::RegisterType<TaskAttemptLog>("TaskAttemptLog");
    engine::RegisterType<TaskCheckObjective>("TaskCheckObjective");
    engine::RegisterType<TaskZone>("TaskZone");
    engine::RegisterType<TerrainCloner>("TerrainCloner");
    engine::RegisterType<TextSetter>("TextSetter");
    engine::RegisterType<TimedHitVolume>("TimedHitVolume");
    engine::RegisterType<TimedSwap>("TimedSwap");
    engine::RegisterType<TriggeredProducer>("TriggeredProducer");
    engine::RegisterType<TriggerEnterObjective>("TriggerEnterObjective");
    engine::RegisterType<TriggerEventRelay>("TriggerEventRelay");
    engine::RegisterType<TriggerZoneObjective>("TriggerZoneObjective");
    engine::RegisterType<TweenMover>("TweenMover");
    engine::RegisterType<VariantActivator>("VariantActivator");
    engine::RegisterType<WanderBehaviour>("WanderBehaviour");
    engine::RegisterType<WaterSplash>("WaterSplash");
    engine::RegisterType<WindowStation>("WindowStation");
    engine::RegisterType<ZoneTasksDoneObjective>("ZoneTasksDoneObjective");
    // Scriptable objects are data assets that exist apart from any game object, so they go through
    // a registration call of their own. Entering such a class with RegisterType would put it among
    // the components instead.
    engine::RegisterScriptableObject<ShaderVectorLibrary>("ShaderVectorLibrary");
    engine::RegisterScriptableObject<StateStopAction>("StateStopAction");
    // The demo types come along with the gameplay types, so whoever calls this function needs no
    // separate call for them. A second call elsewhere would register the same types again.
    RegisterDemoTypes();
}

}  // namespace brenloch
