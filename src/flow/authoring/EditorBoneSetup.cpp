/*
 * Three separate steps that prepare a bone chain: parent nodes, even spacing and spring
 * connections.
 */
#include "flow/authoring/EditorBoneSetup.h"

#include "platform/physics/Joints.h"

void EditorBoneSetup::SetupBones() {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        Transform& node = Object().AddChild("Bone" + std::to_string(index)).GetTransform();
        // The node is put in place before it becomes the parent, as moving it afterwards would
        // carry the bone along. A second run would add another set of nodes.
        node.SetPositionAndRotation(bones[index]->Position(), Quat());
        bones[index]->SetParent(node);
    }
}

// Positions count from a bone's own parent, so the result depends on whether SetupBones has run.
// With a distance of 0.5, bone 3 gets a local z of 1.5.
void EditorBoneSetup::SetDistanceBetweenBones() {
    for (std::size_t index = 0; index < bones.size(); ++index)
        bones[index]->SetLocalPosition({0, 0, distanceBetween * static_cast<float>(index)});
}

void EditorBoneSetup::SetJoints() {
    // Starts at 1 because the first bone has none before it. The others must already have a
    // SpringJoint.
    for (std::size_t index = 1; index < bones.size(); ++index) {
        const Ref<Rigidbody> previous = bones[index - 1]->Object().GetComponent<Rigidbody>();
        bones[index]->Object().GetComponent<SpringJoint>()->connectedBody = previous;
    }
}
