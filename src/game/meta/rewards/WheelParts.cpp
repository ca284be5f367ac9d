/*
 * Loads the wheel's setup on first request, spreads the slices round the disc and runs the idle
 * lights. SetupDisc lists the slices and spaces them by the number of setup entries, while each
 * slice on start takes the entry at its own sibling index. WheelAnimation starts a peg chase
 * inside the slices and, on the body, an alternating light that hands over to a chase light and
 * back until stopped. Slices take their lit and unlit sprites from the wheel above them, so the
 * sprites must be filled and SetupDisc run before the lights have something to show.
 */
#include "game/meta/rewards/WheelParts.h"

#include <cmath>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/hud/VisualRandom.h"
#include "game/meta/WeaponScreens.h"

namespace duskline {
namespace {

constexpr float kPegStep = 0.1f;        // Seconds per peg of the chase.
constexpr float kAlternateStep = 0.2f;  // Seconds per step of the alternating light.
constexpr float kChaseStep = 0.1f;      // Seconds each slice stays lit in the chase light.

// `tried` tells "not loaded yet" from "loading failed" or "set to none", which all leave `current`
// null. `current` points either into `owned` or to a setup handed to SetInstance.
struct LoadedSetup {
  bool tried = false;
  std::unique_ptr<SpinWheelSetup> owned;
  const SpinWheelSetup* current = nullptr;
};

LoadedSetup& Loaded() {
  static LoadedSetup loaded;
  return loaded;
}

// Null for an index past the end as well as for an empty entry, so callers keep the sprite they
// already have.
const dusk::Asset<dusk::Sprite>* At(const std::vector<dusk::Asset<dusk::Sprite>>& sprites, size_t index) {
  return index < sprites.size() && sprites[index] ? &sprites[index] : nullptr;
}

}  // namespace

void SpinWheelSetup::Describe(dusk::Schema<SpinWheelSetup>& schema) {
  schema.Field("rewarItem", &SpinWheelSetup::rewarItem)
      .Field("theme", &SpinWheelSetup::theme)
      .Field("speed", &SpinWheelSetup::speed)
      .Field("spinDurationMin", &SpinWheelSetup::spinDurationMin)
      .Field("spinDurationMax", &SpinWheelSetup::spinDurationMax)
      .Field("spinTurnCost", &SpinWheelSetup::spinTurnCost)
      .Field("freeTurn", &SpinWheelSetup::freeTurn)
      .Field("paidTurn", &SpinWheelSetup::paidTurn);
}

const SpinWheelSetup* SpinWheelSetup::Instance() {
  LoadedSetup& loaded = Loaded();
  if (loaded.tried) return loaded.current;
  // Set before reading, so a failed load is logged once and later calls return null without
  // touching the resource again.
  loaded.tried = true;
  const char* path = "FortuneWheelSetup";
  dusk::Json json;
  std::string error;
  dusk::ReadContext ctx;
  ctx.file = path;
  auto setup = std::make_unique<SpinWheelSetup>();
  // The list is the asset's, not eight defaults plus the asset's.
  setup->rewarItem.clear();
  if (!dusk::ReadJsonAsset(path, json, error) || !dusk::ReadRecord(json, *setup, ctx)) {
    // An empty `error` means the JSON itself was read and the record did not fit, so the text then
    // comes from the read context.
    dusk::log::Error("SpinWheelSetup: {}", error.empty() ? ctx.errors.front() : error);
    return nullptr;
  }
  // Published only after a full read; on failure the partly filled setup is dropped and `current`
  // stays null.
  loaded.owned = std::move(setup);
  loaded.current = loaded.owned.get();
  return loaded.current;
}

// Takes no ownership: the given setup must outlive its use here. Passing null makes Instance
// return null rather than load again, because `tried` is set too.
void SpinWheelSetup::SetInstance(const SpinWheelSetup* setup) {
  LoadedSetup& loaded = Loaded();
  loaded.tried = true;
  loaded.current = setup;
}

void PointCollider::Describe(dusk::Schema<PointCollider>& schema) {
  schema.Field("pointSprite", &PointCollider::pointSprite);
}

// ---- Slice

void ChunkSlice::Describe(dusk::Schema<ChunkSlice>& schema) {
  schema.Field("iconSpRend", &ChunkSlice::iconSpRend)
      .Field("spRend", &ChunkSlice::spRend)
      .Field("TextDesc", &ChunkSlice::TextDesc)
      .Field("valueText", &ChunkSlice::valueText)
      .Field("diamondRatioText", &ChunkSlice::diamondRatioText)
      .Field("pointCollider", &ChunkSlice::pointCollider)
      .Field("ImgTrial", &ChunkSlice::ImgTrial);
}

// Climbs from the parent upwards and takes the nearest wheel; null when the slice hangs under
// none, in which case the light calls do nothing.
WheelBody* ChunkSlice::Wheel() const {
  for (dusk::SceneObject* up = Owner().Parent(); up; up = up->Parent())
    if (auto* body = up->GetComponent<WheelBody>()) return body;
  return nullptr;
}

void ChunkSlice::OnStart() {
  WeaponScreens::SetText(TextDesc, GameDataManager::GetText("奖励"));
  // The sibling index picks the reward entry, so the order of the children under the disc must
  // follow the order of the setup's list. A slice beyond the list keeps its default type and its
  // present icon.
  myIndex = Owner().GetTransform().SiblingIndex();
  const SpinWheelSetup* setup = SpinWheelSetup::Instance();
  if (!setup || myIndex < 0 || myIndex >= static_cast<int>(setup->rewarItem.size())) return;
  const RewardItem& item = setup->rewarItem[myIndex];
  rewardType = item.rewardType;
  if (dusk::Image* icon = iconSpRend.Get()) icon->SetSprite(item.rewardSprite);
  // These four types show their quantity in the ratio text and hide the trial mark; DiamondRatio
  // alone leaves the value text as it is. Other types return early and keep both as they were.
  switch (rewardType) {
    case RewardType::Diamond:
    case RewardType::Coin:
    case RewardType::BonusRatio:
      WeaponScreens::SetActive(ImgTrial, false);
      if (dusk::Text* value = valueText.Get()) value->Owner().SetActive(false);
      break;
    case RewardType::DiamondRatio: WeaponScreens::SetActive(ImgTrial, false); break;
    default: return;
  }
  if (dusk::Text* ratio = diamondRatioText.Get()) {
    ratio->Owner().SetActive(true);
    ratio->SetText(std::to_string(item.rewardQuantity));
  }
}

void ChunkSlice::UpdateValueText(const std::string& text) { WeaponScreens::SetText(valueText, text); }

void ChunkSlice::SetLit(bool lit) {
  WheelBody* wheel = Wheel();
  dusk::Image* image = spRend.Get();
  if (!wheel || !image) return;
  if (const auto* sprite = At(wheel->chunkSp, lit ? 1 : 0)) image->SetSprite(*sprite);
}

void ChunkSlice::SetPegLit(int peg, bool lit) {
  WheelBody* wheel = Wheel();
  if (!wheel || peg < 0 || peg >= static_cast<int>(pointCollider.size())) return;
  PointCollider* point = pointCollider[peg].Get();
  dusk::Image* image = point ? point->pointSprite.Get() : nullptr;
  if (!image) return;
  if (const auto* sprite = At(wheel->pointSp, lit ? 1 : 0)) image->SetSprite(*sprite);
}

// The old chase is stopped first, or two would switch the same pegs. The check for pegs matters:
// with none, PegChase would loop without ever reaching its wait and hang the game.
void ChunkSlice::StartPegChase() {
  StopRoutine(chase_);
  if (Owner().ActiveInHierarchy() && !pointCollider.empty()) chase_ = StartRoutine(PegChase());
}

void ChunkSlice::StopPegChase() {
  StopRoutine(chase_);
  chase_ = {};
  // A chase can be stopped while a peg is lit, so the pegs are all reset, including those past the
  // third that the chase does not use.
  for (int i = 0; i < static_cast<int>(pointCollider.size()); ++i) SetPegLit(i, false);
}

dusk::Routine ChunkSlice::PegChase() {
  // One peg lit at a time, round the first three (or as many as the slice has).
  int pegs = std::min<int>(3, static_cast<int>(pointCollider.size()));
  for (;;) {
    for (int i = 0; i < pegs; ++i) {
      if (i > 0) SetPegLit(i - 1, false);
      SetPegLit(i, true);
      co_await dusk::Seconds(kPegStep);
    }
    // No wait follows, so the last peg goes dark and the first lights in the same step. Three pegs
    // make a round of 0.3 seconds; a single peg looks steadily lit.
    SetPegLit(pegs - 1, false);
  }
}

// ---- Wheel body

void WheelBody::Describe(dusk::Schema<WheelBody>& schema) {
  schema.Field("circleBorderSpRend", &WheelBody::circleBorderSpRend)
      .Field("arrowBgSpRend", &WheelBody::arrowBgSpRend)
      .Field("chunksParent", &WheelBody::chunksParent)
      .Field("pointSp", &WheelBody::pointSp)
      .Field("chunkSp", &WheelBody::chunkSp)
      .Field("circleBorderSp", &WheelBody::circleBorderSp)
      .Field("arrowBgSp", &WheelBody::arrowBgSp);
}

// Only the unlit sprites, element 0, change with the theme; the lit ones at element 1 stay as set.
// A negative theme just loads the lists, and one past the end of a list leaves that sprite alone.
// The rim and pointer change on screen only once ApplyFrameSprites runs.
void WheelBody::LoadSkins(int theme) {
  chunkAllSp = dusk::Sprite::LoadFolder("Skins/Chunk");
  dotAllSp = dusk::Sprite::LoadFolder("Skins/Dot");
  circleBorderAllSp = dusk::Sprite::LoadFolder("Skins/Border");
  arrowAllSp = dusk::Sprite::LoadFolder("Skins/BgArrow");
  if (theme < 0) return;
  auto index = static_cast<size_t>(theme);
  if (chunkSp.size() < 2) chunkSp.resize(2);
  if (pointSp.size() < 2) pointSp.resize(2);
  if (const auto* s = At(chunkAllSp, index)) chunkSp[0] = *s;
  if (const auto* s = At(dotAllSp, index)) pointSp[0] = *s;
  if (const auto* s = At(circleBorderAllSp, index)) circleBorderSp = *s;
  if (const auto* s = At(arrowAllSp, index)) arrowBgSp = *s;
}

void WheelBody::ApplyFrameSprites() {
  if (dusk::Image* rim = circleBorderSpRend.Get(); rim && circleBorderSp) rim->SetSprite(circleBorderSp);
  if (dusk::Image* arrow = arrowBgSpRend.Get(); arrow && arrowBgSp) arrow->SetSprite(arrowBgSp);
}

void WheelBody::SetupDisc() {
  const SpinWheelSetup* setup = SpinWheelSetup::Instance();
  int entries = setup ? static_cast<int>(setup->rewarItem.size()) : 0;
  const int wholeDegrees = entries > 0 ? 360 / entries : 0;  // in whole degrees: 45 for eight
  anglePerItem = static_cast<float>(wholeDegrees);
  // Cleared first so that a repeated call does not list the slices twice.
  chunkSlices.clear();
  if (dusk::SceneObject* disc = chunksParent.Get()) {
    dusk::Transform& t = disc->GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i)
      if (auto* slice = t.Child(i)->Owner().GetComponent<ChunkSlice>()) chunkSlices.emplace_back(slice);
  }
  // Slices are set at negative angles, so turning the disc by i * anglePerItem brings slice i to
  // angle 0. With eight entries slice 3 sits at -135 and a disc angle of 135 cancels it. Without a
  // setup the step is 0 and the slices lie on top of each other.
  for (size_t i = 0; i < chunkSlices.size(); ++i)
    chunkSlices[i]->Owner().GetTransform().SetLocalEulerAngles({0, 0, -anglePerItem * static_cast<float>(i)});
  ApplyFrameSprites();
}

float WheelBody::DiscAngle() const {
  // fmod keeps the sign of its input, hence the added turn: -30 gives 330, while 765 gives 45.
  // `discAngle_` itself keeps its full turns.
  float angle = std::fmod(discAngle_, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

void WheelBody::SetDiscAngle(float degrees) {
  discAngle_ = degrees;
  if (dusk::SceneObject* disc = chunksParent.Get()) disc->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

// Stops all three routines first in both cases, so a restart never doubles a light and also ends a
// running blink. `count` is not reset here: an alternation cut short resumes its count.
void WheelBody::WheelAnimation(bool start) {
  StopRoutine(anim1);
  StopRoutine(anim2);
  StopRoutine(anim3);
  anim1 = anim2 = anim3 = {};
  for (const auto& ref : chunkSlices) {
    ChunkSlice* slice = ref.Get();
    if (!slice) continue;
    if (start) {
      slice->StartPegChase();
    } else {
      slice->StopPegChase();
    }
    slice->SetLit(false);
  }
  if (start && Owner().ActiveInHierarchy()) anim1 = StartRoutine(AlternatingLight(false));
}

dusk::Routine WheelBody::AlternatingLight(bool evenLit) {
  for (;;) {
    co_await dusk::Seconds(kAlternateStep);
    count += 1;
    for (size_t i = 0; i < chunkSlices.size(); ++i)
      if (ChunkSlice* slice = chunkSlices[i].Get()) slice->SetLit((i % 2 == 0) == evenLit);
    // The lights only show: they draw from the looks' generator, not from the one the game's outcomes follow.
    if (count >= VisualRandom().Range(10, 25)) break;
    evenLit = !evenLit;
  }
  // The last pattern is not cleared, so its lit slices stay lit until the chase passes them.
  anim2 = StartRoutine(ChaseLight(0));
}

dusk::Routine WheelBody::ChaseLight(int index) {
  for (; index < static_cast<int>(chunkSlices.size()); ++index) {
    ChunkSlice* slice = chunkSlices[index].Get();
    if (slice) slice->SetLit(true);
    co_await dusk::Seconds(kChaseStep);
    // Fetched again because the slice may have been destroyed during the wait.
    if ((slice = chunkSlices[index].Get())) slice->SetLit(false);
    co_await dusk::NextFrame();
  }
  // Starts the next alternation from zero; otherwise it would break off after its first step or
  // soon after.
  count = 0;
  anim1 = StartRoutine(AlternatingLight(false));
}

}  // namespace duskline
