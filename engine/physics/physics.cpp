/*
 * Runs Box2D in fixed steps of 0.02 s, with the nodes as the truth. A step copies nodes and
 * RigidBodies into the bodies, solves, and copies back what a running RigidBody moved. The
 * listener only queues contacts, because Box2D is locked while it calls; components are told once
 * the step is over, when handlers may add or remove colliders. Time short of a whole step is
 * carried over and decides where moving bodies are drawn.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/affine.h"
#include "engine/scene/tree.h"

namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Box2D reports nothing between static and kinematic bodies, so a collider that only follows its node is a dynamic,
/// weightless body too heavy to be pushed.
constexpr float kImmovableMass = 1e7f;
// Floor for half extents and for the length behind the inertia, so that a node scaled to 0 keeps
// an area.
constexpr float kSmallestExtent = 1e-3f;

b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 fromBox2d(b2Vec2 v) { return {v.x, v.y}; }

Collider& colliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

RigidBody* rigidBodyOf(const Collider& collider) {
  auto* rigidBody = collider.node().tryGet<RigidBody>();
  return rigidBody && rigidBody->running() ? rigidBody : nullptr;
}

struct Contact {
  enum class Phase { Enter, Stay, Exit };

  Phase phase;
  Ref<Collider> a;
  Ref<Collider> b;
  bool trigger;
  Vec2 normal;  ///< From a to b.

  static Contact of(Phase phase, b2Contact& contact) {
    // Box2D fills in the normal only where there are manifold points, and a sensor has none; tell
    // passes it on for solid enters only.
    b2WorldManifold manifold{};
    contact.GetWorldManifold(&manifold);
    return {phase, colliderOf(contact.GetFixtureA()), colliderOf(contact.GetFixtureB()),
            contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor(), fromBox2d(manifold.normal)};
  }

  void tell(const Ref<Collider>& self, const Ref<Collider>& other, Vec2 awayFromOther) const {
    // An exit queued by remove waits for the next step, so either side can be gone by now.
    if (!self || !other) return;
    self->node().deliver([&](Component& component) {
      if (phase == Phase::Stay) return component.onTriggerStay(*other);
      if (phase == Phase::Exit) return trigger ? component.onTriggerExit(*other) : component.onCollisionExit(*other);
      trigger ? component.onTriggerEnter(*other) : component.onCollisionEnter({*other, awayFromOther});
    });
  }
};

/// Changes the shape in place: a new fixture would end its contacts and begin them again.
void fitShape(b2Shape& shape, const Collider& collider) {
  const Vec2 scale = collider.node().worldScale();
  const b2Vec2 centre = toBox2d(collider.bounds().centre() * scale);
  // A size of (2, 1) at world scale (3, -2) gives half extents (3, 1). A circle takes the larger
  // of the two and so stays round.
  const Vec2 half = glm::max(glm::abs(collider.bounds().size() * scale) / 2.0f, kSmallestExtent);
  if (shape.GetType() == b2Shape::e_circle) {
    shape.m_radius = std::max(half.x, half.y);
    static_cast<b2CircleShape&>(shape).m_p = centre;
  } else {
    static_cast<b2PolygonShape&>(shape).SetAsBox(half.x, half.y, centre, 0);
  }
}

b2Body* createBody(b2World& world, Collider& collider) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  // SetTransform does not wake a body, and Box2D updates no contact between two sleepers.
  definition.allowSleep = false;
  definition.position = toBox2d(collider.node().position());
  b2Body* body = world.CreateBody(&definition);

  b2CircleShape circle;
  b2PolygonShape box;
  b2Shape& shape = collider.radius > 0 ? static_cast<b2Shape&>(circle) : box;
  fitShape(shape, collider);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.isSensor = collider.isTrigger;
  fixture.friction = collider.friction;
  fixture.restitution = collider.bounciness;
  fixture.filter.categoryBits = collider.layer;
  fixture.filter.maskBits = collider.meets;
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  body->CreateFixture(&fixture);
  return body;
}

}  // namespace

struct Physics::World : b2ContactListener {
  b2World box2d{{0, kGravity}};
  std::vector<Contact> contacts;

  World() { box2d.SetContactListener(this); }

  void BeginContact(b2Contact* contact) override { contacts.push_back(Contact::of(Contact::Phase::Enter, *contact)); }
  void EndContact(b2Contact* contact) override { contacts.push_back(Contact::of(Contact::Phase::Exit, *contact)); }

  /// Two colliders that both follow their nodes report that they meet, but do not push each other.
  void PreSolve(b2Contact* contact, const b2Manifold* /*old*/) override {
    // Box2D enables a contact again at each update, so this choice holds for one step only.
    contact->SetEnabled(rigidBodyOf(colliderOf(contact->GetFixtureA())) ||
                        rigidBodyOf(colliderOf(contact->GetFixtureB())));
  }
};

Physics::Physics() : world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::remove(Collider& collider) {
  std::erase(colliders_, &collider);
  // Destroying the body calls EndContact for what it touches, which reads both colliders through
  // their fixtures. So the collider must still be alive here, and the exits are told after the
  // next step.
  if (collider.body_) world_->box2d.DestroyBody(std::exchange(collider.body_, nullptr));
  // Without its collider smoothDrawing passes the node by, and a leftover shift would stay.
  if (collider.node().tryGet<RigidBody>()) collider.node().drawOffset = {0, 0};
}

bool Physics::anyTakesTaps() const { return std::ranges::any_of(colliders_, &Collider::takesTaps); }

void Physics::advance(Tree& tree, Clock& clock) {
  const float frameDelta = std::exchange(clock.delta, Clock::kPhysicsStep);
  // At 60 frames a second and a time scale of 1, the first frame brings 0.0167 s and runs no step;
  // the second makes it 0.0333, runs one and keeps 0.0133.
  for (unspent_ += frameDelta; unspent_ >= Clock::kPhysicsStep; unspent_ -= Clock::kPhysicsStep) {
    for (Collider* collider : colliders_) collider->positionBeforeStep_ = collider->node().position();
    tree.run(&Component::onPhysicsStep);
    step();
    deliverContacts();
  }
  clock.delta = frameDelta;
  smoothDrawing();
}

void Physics::step() {
  for (Collider* collider : colliders_) {
    // A collider that meets nothing and has no running RigidBody is left out of the simulation;
    // colliderAt can still find it.
    if (collider->meets != Collider::kNoLayer || rigidBodyOf(*collider)) writeBody(*collider);
  }
  world_->box2d.Step(Clock::kPhysicsStep, kVelocityIterations, kPositionIterations);
  for (Collider* collider : colliders_) {
    // Followers are not read back, so whatever the solver did to them is undone by the next write.
    if (RigidBody* rigidBody = rigidBodyOf(*collider)) readBody(*collider, *rigidBody);
  }
  // Box2D has no callback for a contact that lasts. A trigger that began in this step gets its
  // enter first and then a stay.
  for (b2Contact* contact = world_->box2d.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    if (Contact stay = Contact::of(Contact::Phase::Stay, *contact); stay.trigger) world_->contacts.push_back(stay);
  }
}

// The nodes hold the truth, so each step starts from them.
void Physics::writeBody(Collider& collider) {
  const Node& node = collider.node();
  if (!collider.body_) {
    collider.body_ = createBody(world_->box2d, collider);
    // A collider added during onPhysicsStep missed the reading in advance and would be smoothed
    // from a stale place.
    collider.positionBeforeStep_ = node.position();
  }
  b2Body& body = *collider.body_;
  fitShape(*body.GetFixtureList()->GetShape(), collider);
  body.SetTransform(toBox2d(node.position()), glm::radians(node.worldAngle()));

  RigidBody* rigidBody = rigidBodyOf(collider);
  const bool turns = rigidBody && !rigidBody->freezeRotation;
  const float mass = rigidBody ? rigidBody->mass : kImmovableMass;
  const float reach = std::max(length(collider.bounds().size() * node.worldScale()), kSmallestExtent);
  // The centre of mass is the node's position, whatever the collider's offset. A box of 3 by 4
  // with mass 2 has a diagonal of 5 and an inertia of 2 * 25 / 12, about 4.17; an inertia of 0
  // keeps the body from turning.
  const b2MassData massData{mass, {0, 0}, turns ? mass * reach * reach / 12 : 0};
  body.SetMassData(&massData);
  // What it may hit is dynamic too, and against that Box2D sweeps only bullets.
  body.SetBullet(rigidBody != nullptr);
  body.SetGravityScale(rigidBody ? rigidBody->gravityScale : 0);
  body.SetLinearVelocity(rigidBody ? toBox2d(rigidBody->velocity) : b2Vec2_zero);
  body.SetAngularVelocity(turns ? glm::radians(rigidBody->angularVelocity) : 0);
  if (rigidBody) body.ApplyForceToCenter(toBox2d(std::exchange(rigidBody->force_, {0, 0})), true);
}

void Physics::readBody(Collider& collider, RigidBody& rigidBody) {
  const b2Body& body = *collider.body_;
  collider.node().setPosition(fromBox2d(body.GetPosition()));
  collider.positionAfterStep_ = collider.node().position();
  rigidBody.velocity = fromBox2d(body.GetLinearVelocity());
  if (rigidBody.freezeRotation) return;
  collider.node().setWorldAngle(glm::degrees(body.GetAngle()));
  rigidBody.angularVelocity = glm::degrees(body.GetAngularVelocity());
}

void Physics::deliverContacts() {
  // The queue is emptied first, because a handler may disable a collider, and the exits from that
  // must not grow the list being walked.
  for (const Contact& contact : std::exchange(world_->contacts, {})) {
    contact.tell(contact.a, contact.b, -contact.normal);
    contact.tell(contact.b, contact.a, contact.normal);
  }
}

// Fifty steps a second would judder on sixty frames, so a body is drawn between its last two places.
void Physics::smoothDrawing() {
  // With 0.005 s unspent this is 0.75, so the body is drawn three quarters of the way back to
  // where its last step began.
  const auto behind = static_cast<float>(1 - unspent_ / Clock::kPhysicsStep);
  for (Collider* collider : colliders_) {
    if (!collider->body_ || !rigidBodyOf(*collider)) continue;
    collider->node().drawOffset = (collider->positionBeforeStep_ - collider->positionAfterStep_) * behind;
  }
}
