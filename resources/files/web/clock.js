/* The running clock of the clock-in page: starts from the server's time written into it (as
   milliseconds since the epoch) and shows hh:mm:ss in every element of class "clock". */
var clockIntervalID = null;
jQuery(function ($) {
  var now = new Date([#begin-date-js#]);
  function two(n) { return (n < 10 ? '0' : '') + n; }
  clockIntervalID = setInterval(function () {
    now = new Date(now.getTime() + 1000);
    $('.clock').text(two(now.getHours()) + ':' + two(now.getMinutes()) + ':' + two(now.getSeconds()));
  }, 1000);
});
