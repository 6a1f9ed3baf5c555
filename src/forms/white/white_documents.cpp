/*
 * Builds the HTML head of a record by plain string appending, passing its three arguments through
 * html() so that markup characters in them stay text.
 */
#include "forms/white/white_documents.h"

namespace forms::white {

using common::html;

std::string recordOpening(const std::string& certNo, const std::string& pubName, const std::string& edition) {
    std::string s;
    s += "<!" + std::string(27, '-') + " VELMORA " + std::string(25, '-');
    s += std::string(25, '-') + " AREA BREAKDOWN STATEMENT " + std::string(25, '-');
    s += "--!>";
    s += "<HTML><Title>Velmora</Title>";
    s += "<Body><DIV align=Center>For Velmora</div>";
    s += "<DIV align=Center bgcolor=gray><B>Certificate Number:" + html(certNo) + "</B></div><BR>";
    s += "<DIV align=Center bgcolor=gray><B>Name of the publication:" + html(pubName) + "</B></div><BR>";
    s += "<DIV align=Center bgcolor=gray><B>Edition:" + html(edition) + "</B></div><BR>";
    s += "<DIV align=Center><B>Please send this file to the Velmora</B></div>";
    // FORM, Body and HTML are still open at the return, so what follows can be appended inside
    // them.
    s += "<FORM>";
    return s;
}

}  // namespace forms::white
