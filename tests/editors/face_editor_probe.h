/*
 * Gives tests a read-only view of a frmPlayerFaceEditor's state. Face copies the nine face values,
 * so a result outlives later changes; Files, Collections and Hair return references, valid only
 * while the dialog lives.
 */
#pragma once
// The tests' view of the face editor's model and working values.
#include "editors/player_face_editor.h"

namespace editors {

struct FaceEditorProbe {
    static PhotofitFace Face(const frmPlayerFaceEditor& d)
    {
        // Filled by position: the order must match PhotofitFace.
        return {d.FaceRace,  d.FaceHairColour, d.FaceHairStyle, d.FaceEyes,      d.FaceChin,
                d.FaceMouth, d.FaceNose,       d.FaceBeard,     d.FaceBackground};
    }
    static int Compositions(const frmPlayerFaceEditor& d) { return d.Compositions; }
    static const PhotofitFiles& Files(const frmPlayerFaceEditor& d) { return d.Files; }
    static int TmpImageCount(const frmPlayerFaceEditor& d) { return d.tmpImage.Count(); }
    static const FaceCollections& Collections(const frmPlayerFaceEditor& d) { return d.Collections; }
    static const HairTables& Hair(const frmPlayerFaceEditor& d) { return d.Hair; }
};

}  // namespace editors
