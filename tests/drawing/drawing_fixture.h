/*
 * Builds drawing markup from small nested string helpers and loads it into a drawing that lives in
 * a package made in memory. The helpers insert their arguments as they are, without escaping or
 * checking, so tests can also write broken ids and attributes. LoneDrawing gives access to the
 * parsed drawing and returns its XML after a save for comparison with the input.
 */
#pragma once

#include <string>
#include <string_view>

#include "drawing/drawing.h"
#include "foundation/package.h"

// Pieces of drawing markup, and a package that holds nothing but one drawing.
namespace tabrix::test {

inline std::string Element(const std::string& name, const std::string& content) {
    return '<' + name + '>' + content + "</" + name + '>';
}

// The fixed offsets 10 and 20 show up in the positions that are read: column 3 and row 4 give {3,
// 10, 4, 20}.
inline std::string Marker(const std::string& name, int column, int row) {
    return Element(name, Element("xdr:col", std::to_string(column)) + "<xdr:colOff>10</xdr:colOff>" +
                             Element("xdr:row", std::to_string(row)) + "<xdr:rowOff>20</xdr:rowOff>");
}

/// From B3 to D5.
inline std::string Anchor(const std::string& objects) {
    return Element("xdr:twoCellAnchor",
                   Marker("xdr:from", 1, 2) + Marker("xdr:to", 3, 4) + objects + "<xdr:clientData/>");
}

// The id is a string so that values which are no valid number can be passed as well.
inline std::string Identity(const std::string& holder, const std::string& id) {
    return Element(holder, R"(<xdr:cNvPr id=")" + id + R"(" name=""/>)");
}

inline std::string Shape(const std::string& id, const std::string& content = {}) {
    return Element("xdr:sp", Identity("xdr:nvSpPr", id) + content);
}

inline std::string Group(const std::string& id, const std::string& content) {
    return Element("xdr:grpSp", Identity("xdr:nvGrpSpPr", id) + content);
}

// Takes the whole blip attribute with its name, since tests vary both the prefix and the
// relationship id.
inline std::string Picture(const std::string& id, const std::string& blipAttribute,
                           const std::string& properties = "<xdr:spPr/>") {
    return Element("xdr:pic", Identity("xdr:nvPicPr", id) +
                                  Element("xdr:blipFill", "<a:blip " + blipAttribute + "/>") + properties);
}

inline std::string TextRun(const std::string& text) {
    return Element("a:r", Element("a:t", text));
}

inline std::string TextBody(const std::string& paragraphs) {
    return Element("xdr:txBody", "<a:bodyPr/>" + paragraphs);
}

inline std::string DrawingXml(const std::string& content) {
    return R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")"
           R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
           R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
           R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">)" +
           content + "</xdr:wsDr>";
}

/// rId1 names an image, rId2 a missing part and rId3 an empty one.
class LoneDrawing {
public:
    // AddParts runs as an argument, so the images and relationships are in the package before the
    // drawing is constructed.
    explicit LoneDrawing(const std::string& xml) : m_drawing(m_package, AddParts(xml), false) {}

    CXlsxDrawing* operator->() { return &m_drawing; }

    /// The part after a save, from its root's start tag to its end tag.
    std::string Saved() {
        m_drawing.Save();
        const std::string_view xml = m_drawing.Part().Bytes();
        // Skips an XML declaration by looking for the next opening bracket after the first
        // character. Without one the text starts at 0.
        const std::size_t start = xml.starts_with("<?") ? xml.find('<', 1) : 0;
        return std::string(xml.substr(start, xml.rfind('>') + 1 - start));
    }

private:
    CXmlsEntry& AddParts(const std::string& xml) {
        m_package.AddBinaryEntry("xl/media/image1.png", "pixels");
        m_package.AddBinaryEntry("xl/media/image3.png", "");
        m_package.AddXmlEntry("xl/drawings/_rels/drawing1.xml.rels", R"(<Relationships>
            <Relationship Id="rId1" Target="../media/image1.png"/>
            <Relationship Id="rId2" Target="../media/image2.png"/>
            <Relationship Id="rId3" Target="../media/image3.png"/></Relationships>)");
        return m_package.AddXmlEntry("xl/drawings/drawing1.xml", xml);
    }

    // Must be declared before the drawing: members are built in this order, and the drawing's
    // constructor arguments already use the package.
    CXlsxZip m_package;
    CXlsxDrawing m_drawing;
};

}  // namespace tabrix::test
