/*
 * Builds the map from blocks laid side by side, spreads their graphics over shared layers and
 * animates newly earned points. The first frame creates the blocks, moves their parts and paints
 * them, in that order, since each step uses what the one before left. Later calls fade the layers,
 * point out the next level or drop points into a slot, and a repaint from the economy closes that
 * animation.
 */
#include "ui/map/scroll_levels.h"

#include "app/globals.h"
#include "ball/audio.h"
#include "economy/economy.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "ui/map/arena_cross_promo.h"
#include "ui/map/arena_level.h"
#include "ui/user_interface.h"
#include "ui/widgets/rect_transform_aspect_scaler.h"
#include "ui/widgets/sprite_manager.h"

namespace velk {

VELK_COMPONENT(ScrollLevels);

namespace {

// The blocks sit a little low, clear of the top bar.
constexpr float kBlockY = -80;
constexpr float kHighlightScale = 1.8f;

// Where the five points lie on a slot's points image.
const std::array<Vec2, 5> kPointPlaces{{{-72, 33}, {0, 33}, {72, 33}, {-36, -32}, {36, -32}}};
constexpr float kDropScale = 1.5f;
constexpr float kDropSeconds = 0.3f;
constexpr float kDropInterval = 0.2f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.2f;

bool IsFinished(int levelNumber) {
    const LevelData* level = Economy::GetLevelData(levelNumber);
    return level && level->record > 0;
}

// Prefers the level after the highest finished one, and returns to gaps only when the last level
// is done. Of 10 levels with 1 to 4 and 7 finished it gives 8, not 5. With none finished it gives
// 1, with all finished -1.
int NextLevel() {
    int last = Globals::levelsCount;
    while (last > 0 && !IsFinished(last)) --last;
    if (last < Globals::levelsCount) return last + 1;
    for (int level = 1; level < last; ++level)
        if (!IsFinished(level)) return level;
    return -1;
}

/// Wider screens show the map larger.
float AspectFactor() {
    return RectTransformAspectScaler::GetScaleForAspectRatio(1, 1.12f, 1.333333f, 1.777777f);
}

Tween Pop(SceneObject& object) {
    // The larger scale is set when the tween starts, not when it is built, so an object waiting in
    // a sequence does not jump early.
    return Tween::Scale(object, Vec3(1), kPopSeconds).Eased(Ease::OutCubic).OnStart([&object] {
        object.setLocalScale(Vec3(kPopScale));
    });
}

} // namespace

void ScrollLevels::Describe(Fields& fields) {
    fields.Add("scrollController", scrollController).Required();
    fields.Add("layers", layers).Required();
    fields.Add("arenaCrossPromo", arenaCrossPromo);
    fields.Add("imagesAniLevelPoints", imagesAniLevelPoints).Required();
}

void ScrollLevels::OnFrame() {
    if (!std::exchange(firstUpdate, false)) return;
    Init();
    SetParenting();
    UpdateAspect();
}

void ScrollLevels::Init() {
    const int blockCount = GetArenaNumber(Globals::levelsCount);
    // Indexed by arena number, which starts at 1. With 3 blocks there are 5 entries, and 0 and 4
    // stay null, which is why the loops test each one.
    arenas.assign(blockCount + 2, nullptr);
    float x = 0;
    for (int number = 1; number <= blockCount; ++number) x += AddBlock(number, x).rectTransform().size().x;

    CanvasRect& content = *scrollController->scrollRect->content;
    content.setWidth(x);
    // Multiplies the present scale, so a second run would enlarge the map again. The layers get
    // the same size, position and factor to stay in line with the content.
    content.object().setLocalScale(content.object().localScale() * AspectFactor());
    for (CanvasRect* layer : layers) {
        layer->setSize(content.size());
        layer->object().setLocalPosition(content.object().localPosition());
        layer->object().setLocalScale(layer->object().localScale() * AspectFactor());
    }
}

ArenaLevel& ScrollLevels::AddBlock(int arenaNumber, float x) {
    SceneObject& content = scrollController->scrollRect->content->object();
    ArenaLevel& block = *Ref(Resources::Require<Template>("ArenaLevels")->Instantiate(&content).Get<ArenaLevel>());
    // Number and map are set before Init, which derives the names and levels from the number.
    block.arenaNumber = arenaNumber;
    block.scrollLevels = this;
    block.rectTransform().setAnchoredPosition({x, kBlockY});
    block.Init();
    arenas[arenaNumber] = block;
    return block;
}

void ScrollLevels::SetParenting() {
    for (Arena* arena : arenas)
        if (arena) arena->SetParenting();
    // Moved to the end of their siblings, now that the blocks' parts have joined the layers.
    for (Image* image : imagesAniLevelPoints) image->object().setSiblingIndex(image->object().parent()->childCount());
}

void ScrollLevels::UpdateAspect() {
    for (Arena* arena : arenas)
        if (arena) arena->UpdateAspect();
}

CanvasRect* ScrollLevels::GetLayer(int layerIdx) const {
    if (layerIdx >= 0 && layerIdx < std::ssize(layers)) return layers[layerIdx];
    Log::Info("WTF ScrollLevels : canvas layer not found - idx={}", layerIdx);
    return nullptr;
}

void ScrollLevels::SetAlpha(float targetAlpha) {
    alpha = targetAlpha;
    for (CanvasRect* layer : layers) layer->object().GetOrAdd<CanvasGroup>().alpha = alpha;
    // At exactly 0 the scroll area is switched off as well, so an invisible map does not scroll.
    scrollController->object().setActive(alpha != 0);
}

void ScrollLevels::FadeTo(float targetAlpha, float duration) {
    // An earlier fade would go on writing `alpha` against the new one.
    tweenAlpha.Kill();
    tweenAlpha = Tween::To(this, alpha, targetAlpha, duration).Unscaled().OnUpdate([this] { SetAlpha(alpha); });
}

void ScrollLevels::GetHighlightLevel(int& highlightArenaNumber, int& highlightLevelNumber) {
    highlightLevelNumber = NextLevel();
    highlightArenaNumber = highlightLevelNumber < 0 ? -1 : GetArenaNumber(highlightLevelNumber);
}

void ScrollLevels::StartHighlightNextLevel() {
    StopHighlightNextLevel();
    const int level = NextLevel();
    UserInterface* interface = UserInterface::GetInstance();
    // Before the first frame there are no blocks yet, and with all levels finished there is
    // nothing to point out.
    if (level < 0 || !interface || arenas.empty()) return;
    Text& title = *arenas[GetArenaNumber(level)]->levelsTitle[Arena::SlotOf(level)];
    interface->StartHighlighting(&title.rectTransform(), kHighlightScale, 1);
}

void ScrollLevels::StopHighlightNextLevel() {
    if (UserInterface* interface = UserInterface::GetInstance()) interface->StopHighlighting(1);
}

bool ScrollLevels::IsArenaCrossPromoFullyVisible() const {
    return arenaCrossPromo && arenaCrossPromo->IsFullyVisible();
}

void ScrollLevels::ShowLevelPoints(int levelNumber, int fromPoints, int toPoints) {
    // Leaves before `isAnimating` is set, as without a gain no sequence would run to clear it.
    if (toPoints <= fromPoints) return;
    isAnimating = true;
    auto& block = dynamic_cast<ArenaLevel&>(*arenas.at(GetArenaNumber(levelNumber)));
    const int slot = Arena::SlotOf(levelNumber);
    // The number may still stand in the middle of an unfinished slot; it moves up to make room for
    // the points.
    block.levelsTitle[slot]->rectTransform().setAnchoredPosition(block.levelsTitleInitialPositions[slot]);
    block.levelsPoints[slot]->object().setActive(true);
    block.levelsPoints[slot]->setSprite(SpriteManager::GetInstance()->spritePoints.at(fromPoints));

    const Tween sequence = Tween::Sequence(this).Unscaled();
    // From 1 to 3 points, index 1 drops at 0 seconds and index 2 at 0.2. Each drop takes 0.3
    // seconds, so they overlap and end at 0.5.
    for (int turn = 0; fromPoints + turn < toPoints; ++turn)
        sequence.At(kDropInterval * turn, DropPoint(block, slot, fromPoints + turn, turn));
    if (toPoints == EconomyVariableSettings::maxPointsForLevel) sequence.Then(ShowMastered(block, slot));
    sequence.Call([this, &block] {
        // Brings the slot and the total in line with the economy. Until then `currentPoints` must
        // keep the old total, since the drops count up from it.
        block.UpdateAspect();
        isAnimating = false;
    });
}

Tween ScrollLevels::DropPoint(ArenaLevel& block, int slot, int point, int turn) {
    Image& points = *block.levelsPoints[slot];
    Image& falling = *imagesAniLevelPoints.at(point);
    falling.object().setParent(&points.object());
    falling.rectTransform().setAnchoredPosition(kPointPlaces[point]);
    falling.object().setLocalScale(Vec3(kDropScale));
    falling.object().setActive(true);
    // All drops are prepared before the sequence runs, so each image stays transparent until its
    // turn.
    falling.setColor(kWhite.WithAlpha(0));

    const auto appear = [&block, &falling, slot, turn] {
        block.levelsTitle[slot]->setColor(kWhite);
        Audio::PlaySoundPoint();
        falling.setColor(kWhite);
        // With an old total of 12, the first drop shows 13 and the second 14.
        block.centerUnlockedLabel->setText(std::to_string(block.currentPoints + turn + 1));
    };
    const auto land = [&points, &falling, point] {
        // `point` counts from 0, so the sprite with one point more takes over as the falling image
        // is hidden.
        points.setSprite(SpriteManager::GetInstance()->spritePoints[point + 1]);
        falling.object().setActive(false);
    };
    return Tween::Scale(falling.object(), Vec3(1), kDropSeconds).Eased(Ease::OutCubic).OnStart(appear).OnComplete(land);
}

Tween ScrollLevels::ShowMastered(ArenaLevel& block, int slot) {
    Image& background = *block.levelsBg[slot];
    SceneObject& points = block.levelsPoints[slot]->object();
    SceneObject& mark = block.levelsWildcards[slot]->object();
    const auto readyMark = [&mark] {
        // Active but without size, the mark stays unseen until its pop starts, together with that
        // of the new background.
        mark.setLocalScale(Vec3(0));
        mark.setActive(true);
    };
    return Tween::Sequence(this)
        .Call(readyMark)
        .Then(Tween::Scale(points, Vec3(0), kShrinkSeconds).Eased(Ease::InCubic))
        .Call([&background] { background.setSprite(SpriteManager::GetInstance()->spriteLevelFreePlay); })
        .Then(Pop(background.object()))
        .With(Pop(mark));
}

} // namespace velk
