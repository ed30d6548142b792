/*
 * Holds the 3-D settings that a shape's look and a text body's properties can each carry:
 * CT_scene3d for the camera and the light, CT_sp3d for the depth and the bevels. Values stay as
 * strings and are not parsed here, and a child pointer starts as null.
 */
#pragma once

#include "drawing/elements/geometry.h"

namespace tabrix {

struct CT_rot : CXlsxBase {
    // Angles in 60000ths of a degree, so 5400000 is a right angle.
    std::string m_lat, m_lon, m_rev;

    void Describe(Schema& s) override {
        s.Attribute("lat", m_lat).Attribute("lon", m_lon).Attribute("rev", m_rev);
    }
};

struct CT_camera : CXlsxBase {
    std::string m_prst, m_fov, m_zoom;
    CT_rot* m_pRot = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("prst", m_prst).Attribute("fov", m_fov).Attribute("zoom", m_zoom).Child("a:rot", m_pRot);
    }
};

struct CT_lightRig : CXlsxBase {
    std::string m_rig, m_dir;
    CT_rot* m_pRot = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("rig", m_rig).Attribute("dir", m_dir).Child("a:rot", m_pRot);
    }
};

// Has no Describe of its own, so its content is tied to no members here.
struct CT_backdrop : CXlsxBase {};

struct CT_scene3d : CXlsxBase {
    CT_camera* m_pCamera = nullptr;
    CT_lightRig* m_pLightRig = nullptr;
    CT_backdrop* m_pBackdrop = nullptr;
    CT_ext* m_pExt = nullptr;

    void Describe(Schema& s) override {
        s.Child("a:camera", m_pCamera).Child("a:lightRig", m_pLightRig);
        s.Child("a:backdrop", m_pBackdrop).Child("a:ext", m_pExt);
    }
};

/// The top or the bottom bevel.
struct CT_bevelB : CXlsxBase {
    std::string m_w, m_h, m_prst;

    void Describe(Schema& s) override { s.Attribute("w", m_w).Attribute("h", m_h).Attribute("prst", m_prst); }
};

struct CT_sp3d : CXlsxBase {
    std::string m_extrusionH, m_contourW, m_prstMaterial;
    // Both bevels have the same type, so only the element names in Describe tell them apart;
    // swapping the two would still compile.
    CT_bevelB* m_pBevelT = nullptr;
    CT_bevelB* m_pBevelB = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("extrusionH", m_extrusionH).Attribute("contourW", m_contourW);
        s.Attribute("prstMaterial", m_prstMaterial).Child("a:bevelT", m_pBevelT).Child("a:bevelB", m_pBevelB);
    }
};

}  // namespace tabrix
