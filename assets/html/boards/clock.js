// Draws every <svg class="clock"> of the page from its data attributes:
//   data-h, data-m     the time the hands show (no hands without data-h)
//   data-numerals      "all" (default), "none" (the child writes them), "quarters" (12, 3, 6, 9 only)
//   data-minutes       "yes": the five-minute numbers around the dial
//   data-cutout        "yes": a dashed cutting line and separate hands to cut out
(function () {
  var NS = "http://www.w3.org/2000/svg";
  function el(name, attrs, parent) {
    var e = document.createElementNS(NS, name);
    for (var k in attrs) e.setAttribute(k, attrs[k]);
    if (parent) parent.appendChild(e);
    return e;
  }
  function at(r, deg) {
    var a = deg * Math.PI / 180;
    return [100 + r * Math.sin(a), 100 - r * Math.cos(a)];
  }
  function hand(svg, deg, length, width, colour) {
    var tip = at(length, deg);
    el("line", { x1: 100, y1: 100, x2: tip[0], y2: tip[1], stroke: colour, "stroke-width": width,
                 "stroke-linecap": "round" }, svg);
  }
  function draw(svg) {
    var d = svg.dataset;
    svg.setAttribute("viewBox", d.minutes === "yes" ? "-22 -22 244 244" : "0 0 200 200");
    if (d.cutout === "yes")
      el("circle", { cx: 100, cy: 100, r: 99, fill: "none", stroke: "#5A6A85", "stroke-width": 1,
                     "stroke-dasharray": "5 4" }, svg);
    el("circle", { cx: 100, cy: 100, r: 94, fill: "#FFF8E7", stroke: "#2EC4B6", "stroke-width": 6 }, svg);
    for (var i = 0; i < 60; i++) {
      var big = i % 5 === 0, p = at(big ? 60 : 64, i * 6), q = at(70, i * 6);
      el("line", { x1: p[0], y1: p[1], x2: q[0], y2: q[1], stroke: big ? "#2B3A55" : "#5A6A85",
                   "stroke-width": big ? 3 : 1.2 }, svg);
    }
    var numerals = d.numerals || "all";
    for (var n = 1; n <= 12; n++) {
      if (numerals === "none" || (numerals === "quarters" && n % 3 !== 0)) continue;
      var c = at(82, n * 30);
      var t = el("text", { x: c[0], y: c[1] + 7, "text-anchor": "middle", "font-size": 20,
                           "font-weight": "bold", fill: "#2B3A55" }, svg);
      t.textContent = n;
    }
    if (d.minutes === "yes") {
      for (var m = 5; m <= 60; m += 5) {
        var mc = at(110, m * 6);
        var mt = el("text", { x: mc[0], y: mc[1] + 5, "text-anchor": "middle", "font-size": 13,
                              fill: "#2FA4F0" }, svg);
        mt.textContent = m === 60 ? "00" : m;
      }
    }
    if (d.h !== undefined) {
      var h = parseInt(d.h, 10), mm = parseInt(d.m || "0", 10);
      hand(svg, (h % 12) * 30 + mm / 2, 40, 8, "#EF5058");
      hand(svg, mm * 6, 58, 5, "#2FA4F0");
    }
    el("circle", { cx: 100, cy: 100, r: 6, fill: "#2B3A55" }, svg);
  }
  document.querySelectorAll("svg.clock").forEach(draw);
})();
