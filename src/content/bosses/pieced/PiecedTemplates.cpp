/*
 * Builds the pieced boss, plain or armoured, from the jester's pieces. Each piece becomes a worn
 * skinned mesh on the rig and a hidden loose model, and so does its armour where tuning gives it
 * health. `SharedPieces` makes the meshes once, `Build` wires the boss and checks the tuning, and
 * `Assembly` then files the loose transforms under legs, arms or body and lists the renderers. The
 * hit total is taken last, from the parts that were added.
 */
#include "content/bosses/pieced/PiecedTemplates.h"

#include "content/bosses/pieced/JesterFigure.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/core/EnemyMarkers.h"
#include "enemies/pieced/EnemyPiecedBoss.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

using JesterFigure::Group;

/// A hit takes the piece whose loose model waits nearest. The head's waits this much higher, and so goes
/// last.
constexpr float HeadWaitsAbove = 3;
/// Armour springs off at this speed: upward, and outward for each unit that it sits from the middle.
constexpr float ArmorHop = 4;
constexpr float ArmorSpread = 3;
/// Hits that a piece's armour takes: each is a throw, and the pieces together must fall within a wave.
constexpr double MostPieceHealth = 20;

/// A model as it is worn, and as it lies about.
struct Detachable {
    // The worn mesh keeps its place in the model's space for the skeleton, while the loose one is
    // moved to its own middle, so that it turns about itself and can be placed by its centre.
    Detachable(const Model& model, const std::string& bone, const Figure& figure)
        : center(model.GetBounds().Center()),
          skinned(model.On(bone).ToMesh(figure.skeleton)),
          loose(model.At(-center).On("").ToMesh()) {}

    // Has to stay ahead of `loose`: members are initialized in the order declared, and `loose` is
    // built from it.
    Vec3 center;
    MeshPtr skinned;
    MeshPtr loose;
};

struct PieceMeshes {
    const JesterFigure::Piece& piece;
    Detachable flesh;
    std::optional<Detachable> armor;
};

const std::vector<PieceMeshes>& SharedPieces() {
    static const std::vector<PieceMeshes> all = [] {
        // The plain skeleton serves both kinds, since the armoured design starts from the plain
        // one and adds no bones.
        const Figure& figure = SharedFigure(JesterFigure::Plain);
        std::vector<PieceMeshes> made;
        for (const JesterFigure::Piece& piece : JesterFigure::Pieces()) {
            made.push_back({piece, {piece.model, piece.bone, figure}});
            if (!piece.armor.vertices.empty()) made.back().armor.emplace(piece.armor, piece.bone, figure);
        }
        return made;
    }();
    return all;
}

class Assembly {
public:
    Assembly(EnemyPiecedBoss& wired, const Rig& bones, Color color)
        : boss(wired), rig(bones), skinColor(color) {
        boss.bodySkinnedMeshes = rig.Object().AddChild("BodyMeshes").GetTransform();
        boss.armorSkinnedMeshes = rig.Object().AddChild("ArmorMeshes").GetTransform();
    }

    // Health above 0 needs a piece with armour, because `AddArmor` reads the optional without a
    // test; `Build` checks this first. With health 0 the armour entry is null.
    void Add(const PieceMeshes& meshes, int health) {
        const Group group = meshes.piece.group;
        auto& parts = group == Group::Leg   ? boss.bossInfo.legs
                      : group == Group::Arm ? boss.bossInfo.arms
                                            : boss.bossInfo.body;
        parts.push_back({health, AddFlesh(meshes), health > 0 ? AddArmor(meshes) : nullptr});
    }

private:
    Ref<Transform> AddFlesh(const PieceMeshes& meshes) {
        const Vec3 wait = Axis::Up * (meshes.piece.bone == "Head" ? HeadWaitsAbove : 0);
        SceneObject& loose = boss.Object().AddChild(meshes.piece.name, meshes.flesh.center + wait);
        // Only slot 0 is listed, as slot 1 keeps its own paint. Armour goes unlisted here and
        // keeps its colours.
        for (Renderer* renderer :
             Show(loose, meshes.flesh, meshes.piece.bone, *boss.bodySkinnedMeshes, skinColor))
            boss.rendererDatas.push_back({renderer, {0}});
        return loose.GetTransform();
    }

    // The loose armour hangs from the bone, so it starts from where the moving limb is. A piece
    // centred at x = 0.5 flies off at {-1.5, 4, 1}.
    Ref<Transform> AddArmor(const PieceMeshes& meshes) {
        const Detachable& armor = *meshes.armor;
        SceneObject& loose = rig.Attach(meshes.piece.bone, meshes.piece.name + "Armor", armor.center);
        Show(loose, armor, meshes.piece.bone, *boss.armorSkinnedMeshes, Color::White());
        // The boss faces the base, so its right is the world's left.
        loose.AddComponent<Rigidbody>().SetVelocity({-armor.center.x * ArmorSpread, ArmorHop, 1});
        return loose.GetTransform();
    }

    /// Fills `loose` and hides it, and adds its skinned counterpart. Gives the renderers of both.
    std::array<Renderer*, 2> Show(SceneObject& loose, const Detachable& model, const std::string& bone,
                                  Transform& skinnedRoot, Color color) {
        SceneObject& counterpart = skinnedRoot.Object().AddChild(loose.name);
        // The skinned object stays under its root while its vertices follow the bones, so this
        // marker on the bone tells where the worn piece really is.
        counterpart.AddComponent<ReferenceBone>().referanceBone =
            rig.Attach(bone, loose.name + "Place", model.center).GetTransform();
        auto& worn = rig.Skin(counterpart, model.skinned, color);
        boss.effectableRenderers.push_back({worn});

        loose.SetActive(false);
        return {&worn, &loose.AddComponent<MeshRenderer>(model.loose, worn.SharedMaterials())};
    }

    EnemyPiecedBoss& boss;
    const Rig& rig;
    Color skinColor;
};

void Build(SceneObject& root, const Figure& figure, EnemyType kind) {
    static const MeshPtr peg = JesterFigure::Peg().ToMesh(figure.skeleton);
    auto& boss = root.AddComponent<EnemyPiecedBoss>();
    const EnemyParts parts = WireEnemy(boss, kind, figure, {"pieceHealth"});
    // The figure's own mesh would show the pieces a second time. This renderer keeps the peg
    // alone, as the pieces have renderers of their own.
    parts.renderer.mesh = peg;

    Assembly assembly(boss, parts.rig, figure.skinColor);
    // A misspelt name would otherwise go unnoticed, since the loop below looks up only the names
    // that it knows. Pieces that tuning leaves out count as 0.
    if (const JsonNode pieceHealth = EnemyTuning(kind)["pieceHealth"]; pieceHealth.Exists()) {
        const auto nameOf = [](const PieceMeshes& meshes) -> const std::string& { return meshes.piece.name; };
        for (const auto& [name, health] : pieceHealth.Members()) {
            if (std::ranges::find(SharedPieces(), name, nameOf) == SharedPieces().end())
                health.Fail("names no piece");
        }
    }
    for (const PieceMeshes& meshes : SharedPieces()) {
        const JsonNode health =
            EnemyTuning(kind)["pieceHealth"][meshes.piece.name].Within(0, MostPieceHealth);
        if (health.Int(0) > 0 && !meshes.armor) health.Fail("must be 0: this piece has no armour");
        assembly.Add(meshes, health.Int(0));
    }
    boss.piecedHealth = boss.bossInfo.TotalHits();
}

void Register(EnemyType kind, FigureDesign (*design)()) {
    RegisterEnemy(kind, design,
                  [kind](SceneObject& root, const Figure& figure) { Build(root, figure, kind); });
}

}  // namespace

void RegisterPiecedBosses() {
    Register(EnemyType::PiecedBoss, JesterFigure::Plain);
    Register(EnemyType::PiecedBossArmor, JesterFigure::Armored);
}
